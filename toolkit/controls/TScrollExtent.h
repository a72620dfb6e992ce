// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace toolkit {

class TStackingOrder;

/// @brief The farthest right and bottom edge of a surface's visible controls, from which the
/// scroll range follows.
///
/// Kept between changes, so that a hand-move step does not walk every control: growth is
/// followed at once, and the controls are counted again only after the one that held an edge drew
/// back, or a control came, went, showed, hid or every control moved.
class TScrollExtent
{
public:
    QPoint Extent(const TStackingOrder& order);
    /// A visible control moved or changed size.
    void ControlMoved(const QRect& oldBounds, const QRect& newBounds);
    /// Controls came, went, showed, hid or moved all at once: count them again when asked.
    void Recount() { m_stale = true; }

private:
    QPoint m_extent;
    bool m_stale = true;
};

} // namespace toolkit
