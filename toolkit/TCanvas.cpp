/*
 * Draws a control's shapes and bitmaps by handing a lambda to paint, which picks the painter.
 * During a repaint that is the one set by BeginPaint; otherwise paint opens one on the parent's
 * surface and then has the changed part shown. DrawFocusRect goes past paint to the surface's
 * frame toggling.
 */
#include "TCanvas.h"

#include "TBitmap.h"
#include "TGraphicControl.h"
#include "TScrollBox.h"

#include <QPainter>

namespace toolkit {

template <typename Drawing>
void TCanvas::paint(const QRect& area, Drawing&& drawing)
{
    if (m_painter) {
        drawing(*m_painter);
        return;
    }
    TScrollBox* surface = m_control.Parent();
    if (!surface || !m_control.Visible())
        return;
    const QRect bounds = m_control.BoundsRect();
    const QRect clip = bounds & surface->Surface().rect();
    if (clip.isEmpty())
        return;
    QPainter painter(&surface->Surface());
    painter.setClipRect(clip);
    painter.translate(bounds.topLeft());
    drawing(painter);
    // Ended before ShowNow, so the picture is no longer being painted on when it is shown.
    painter.end();
    surface->ShowNow(area.translated(bounds.topLeft()) & clip);
}

void TCanvas::FillRect(const QRect& rect)
{
    paint(rect, [&](QPainter& painter) { painter.fillRect(rect, BrushColor); });
}

void TCanvas::Rectangle(const QRect& rect)
{
    paint(rect, [&](QPainter& painter) {
        painter.fillRect(rect, BrushColor);
        painter.setPen(QPen(PenColor, 0));
        painter.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one column and one row more than the rectangle's
        // size, so a rectangle 10 pixels wide is shrunk to 9 to keep the outline on columns 0 to
        // 9.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    });
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    paint(QRect(x, y, bitmap.Width(), bitmap.Height()),
          [&](QPainter& painter) { bitmap.DrawOn(painter, x, y); });
}

void TCanvas::CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect)
{
    paint(dest, [&](QPainter& painter) { source.CopyOn(painter, dest, sourceRect); });
}

void TCanvas::DrawFocusRect(const QRect& rect)
{
    if (TScrollBox* surface = m_control.Parent(); surface && !m_painter)
        surface->ToggleFocusFrame(&m_control, rect);
}

} // namespace toolkit
