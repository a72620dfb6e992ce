// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFocusFrames.h"

#include "TGraphicControl.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace toolkit {

// Only the list changes here. The pixels change when the caller repaints the returned border and
// DrawOver() runs with the new list. A hidden control or an empty rectangle returns before the
// list is touched, so a frame already up stays up.
QRegion TFocusFrames::Toggle(const TGraphicControl* control, const QRect& clientRect)
{
    if (!control->Visible() || clientRect.isEmpty())
        return {};
    const Frame frame{control, clientRect};
    const auto up = std::find_if(m_up.begin(), m_up.end(),
                                 [control](const Frame& f) { return f.control == control; });
    if (up != m_up.end())
        m_up.erase(up);
    else
        m_up.push_back(frame);
    return border(frame);
}

bool TFocusFrames::IsUp(const TGraphicControl* control) const
{
    return std::any_of(m_up.begin(), m_up.end(),
                       [control](const Frame& f) { return f.control == control; });
}

// The list holds plain pointers that DrawOver() follows, so this must run before the control is
// deleted.
void TFocusFrames::Forget(const TGraphicControl* control)
{
    m_up.erase(std::remove_if(m_up.begin(), m_up.end(),
                              [control](const Frame& f) { return f.control == control; }),
               m_up.end());
}

void TFocusFrames::DrawOver(QPainter& painter, const QRegion& region) const
{
    if (m_up.empty())
        return;
    QPolygon dots;
    for (const Frame& frame : m_up) {
        // The rectangles of a QRegion do not overlap, so a dot of a frame falls in at most one of
        // them and is not inverted back.
        for (const QRect& area : region)
            addDots(dots, frame, area);
    }
    if (dots.isEmpty())
        return;
    painter.save();
    // Inverts the colour and keeps the alpha, whatever the backing store's format; all the dots
    // in one call, as one-pixel points, which is many times cheaper than a rectangle each.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A pen of width 0 is cosmetic: it stays one pixel wide whatever the painter's scale.
    painter.setPen(QPen(Qt::white, 0));
    painter.drawPoints(dots);
    painter.restore();
}

QRegion TFocusFrames::border(const Frame& frame)
{
    const QRect bounds = frame.control->BoundsRect();
    const QRect edge = frame.clientRect.translated(bounds.topLeft()) & bounds;
    if (edge.isEmpty())
        return {};
    // An edge of 10 by 6 has an inside of 8 by 4, leaving a ring of 28 pixels. When the edge is
    // only one or two pixels thick the inside is empty and the whole edge is returned.
    const QRegion inside = edge.adjusted(1, 1, -1, -1);
    return QRegion(edge) - inside;
}

void TFocusFrames::addDots(QPolygon& dots, const Frame& frame, const QRect& area)
{
    const TGraphicControl* control = frame.control;
    if (!control->Visible() || control->Destroying())
        return;
    const QRect bounds = control->BoundsRect();
    const QRect clip = bounds & area;
    if (clip.isEmpty())
        return;
    const QRect edge = frame.clientRect.translated(bounds.topLeft());
    // Every other pixel counted from the control's corner; each border pixel is visited once,
    // corners included, so inverting twice restores every pixel.
    auto invertPixel = [&](int x, int y) {
        // For a control at (10, 20), the pixels (10, 20) and (11, 21) are dots and (11, 20) is
        // not. The pattern therefore moves with the control and does not depend on which area is
        // repainted.
        if (((x - bounds.left()) + (y - bounds.top())) % 2 != 0 || !clip.contains(x, y))
            return;
        dots.append(QPoint(x, y));
    };
    for (int x = edge.left(); x <= edge.right(); ++x) {
        invertPixel(x, edge.top());
        // In a frame one pixel high the top and bottom rows are the same, and a second visit would
        // undo the first.
        if (edge.bottom() != edge.top())
            invertPixel(x, edge.bottom());
    }
    // Starts and stops one row inside, as the loop above has already done the corners.
    for (int y = edge.top() + 1; y < edge.bottom(); ++y) {
        invertPixel(edge.left(), y);
        if (edge.right() != edge.left())
            invertPixel(edge.right(), y);
    }
}

} // namespace toolkit
