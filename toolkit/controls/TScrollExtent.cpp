// SPDX-License-Identifier: GPL-3.0-or-later
#include "TScrollExtent.h"

#include "TGraphicControl.h"
#include "TStackingOrder.h"

#include <algorithm>

namespace toolkit {

namespace {

// Keeps the far corner reached by a surface's visible controls, never less than (0, 0). Extent
// walks the controls only while the stored corner is stale; between walks, ControlMoved widens it
// or marks it stale. Edges are left plus width, one past the last pixel, unlike QRect::right().
QPoint farEdge(const QRect& bounds)
{
    return {bounds.left() + bounds.width(), bounds.top() + bounds.height()};
}

} // namespace

QPoint TScrollExtent::Extent(const TStackingOrder& order)
{
    if (m_stale) {
        m_extent = QPoint(0, 0);
        for (const TGraphicControl* control : order.Controls()) {
            if (!control->Visible() || control->Destroying())
                continue;
            const QPoint edge = farEdge(control->BoundsRect());
            m_extent.rx() = std::max(m_extent.x(), edge.x());
            m_extent.ry() = std::max(m_extent.y(), edge.y());
        }
        m_stale = false;
    }
    return m_extent;
}

void TScrollExtent::ControlMoved(const QRect& oldBounds, const QRect& newBounds)
{
    if (m_stale)
        return;
    const QPoint oldEdge = farEdge(oldBounds);
    const QPoint newEdge = farEdge(newBounds);
    // With the extent at 200, a control's edge going from 200 to 180 forces a recount, as another
    // may still reach 190; 150 to 140 changes nothing.
    if ((oldEdge.x() >= m_extent.x() && newEdge.x() < oldEdge.x()) ||
        (oldEdge.y() >= m_extent.y() && newEdge.y() < oldEdge.y())) {
        m_stale = true;
        return;
    }
    m_extent.rx() = std::max(m_extent.x(), newEdge.x());
    m_extent.ry() = std::max(m_extent.y(), newEdge.y());
}

} // namespace toolkit
