// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCanvas.h"

#include "TBitmap.h"

#include <QPainter>

namespace toolkit {

template <typename Drawing>
void TCanvas::paint(const QRect& area, bool opaque, Drawing&& drawing)
{
    if (m_painter)
        drawing(*m_painter);
    else
        m_owner.DrawDirect(area, opaque, std::forward<Drawing>(drawing));
}

// The drawings keep copies of what they draw with: outside Paint the workbench may draw them
// again later. A bitmap is kept by address; it belongs to the control, whose drawings are
// forgotten when it leaves the workbench.

void TCanvas::FillRect(const QRect& rect)
{
    paint(rect, true,
          [rect, brush = BrushColor](QPainter& painter) { painter.fillRect(rect, brush); });
}

void TCanvas::Rectangle(const QRect& rect)
{
    paint(rect, true, [rect, brush = BrushColor, pen = PenColor](QPainter& painter) {
        painter.fillRect(rect, brush);
        painter.setPen(QPen(pen, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    });
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    paint(QRect(x, y, bitmap.Width(), bitmap.Height()), !bitmap.Transparent(),
          [x, y, picture = &bitmap](QPainter& painter) { picture->DrawOn(painter, x, y); });
}

void TCanvas::CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect)
{
    paint(dest, true, [dest, picture = &source, sourceRect](QPainter& painter) {
        picture->CopyOn(painter, dest, sourceRect);
    });
}

void TCanvas::DrawFocusRect(const QRect& rect)
{
    if (!m_painter)
        m_owner.ToggleFocusFrame(rect);
}

} // namespace toolkit
