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
    TScrollBox* surface = m_control.Parent();
    if (m_painter || !surface || !m_control.Visible() || rect.isEmpty())
        return;
    const QRect bounds = m_control.BoundsRect();
    QImage& image = surface->Surface();
    const QRect clip = bounds & image.rect();
    const QRect frame = rect.translated(bounds.topLeft());

    // Each border pixel is visited once, corners included, so a second frame undoes the first.
    auto invert = [&](int x, int y) {
        if (((x - bounds.left()) + (y - bounds.top())) % 2 != 0 || !clip.contains(x, y))
            return;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        line[x] ^= 0x00ffffffu;
    };
    for (int x = frame.left(); x <= frame.right(); ++x) {
        invert(x, frame.top());
        if (frame.bottom() != frame.top())
            invert(x, frame.bottom());
    }
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        invert(frame.left(), y);
        if (frame.right() != frame.left())
            invert(frame.right(), y);
    }
    surface->ShowNow(frame & clip);
}

} // namespace toolkit
