// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <vector>

namespace toolkit {

class TGraphicControl;

/// @brief Keeps a surface's controls from back to front and finds the front-most one under a
/// point.
///
/// The list does not own the controls. Moves report whether the order changed, so the caller
/// repaints only then.
class TStackingOrder
{
public:
    /// The controls from back to front.
    const std::vector<TGraphicControl*>& Controls() const { return m_controls; }

    /// Puts @p control in front of every other.
    void Append(TGraphicControl* control);
    /// Takes @p control out; false when it was not in the list.
    bool Remove(TGraphicControl* control);
    /// Moves @p control to the front; false when it was already there or is not in the list.
    bool MoveToFront(TGraphicControl* control);
    /// Moves @p control to the back; false when it was already there or is not in the list.
    bool MoveToBack(TGraphicControl* control);
    /// Forgets every control without telling them.
    void Clear() { m_controls.clear(); }

    /// The front-most visible, enabled control whose whole rectangle holds @p point.
    TGraphicControl* ControlAt(const QPoint& point) const;

private:
    std::vector<TGraphicControl*> m_controls;
};

} // namespace toolkit
