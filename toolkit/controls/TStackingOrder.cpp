// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStackingOrder.h"

#include "TGraphicControl.h"

#include <algorithm>

namespace toolkit {

// Keeps the controls in a vector whose last element is the front, so Append and MoveToFront push
// at the end and ControlAt searches from there. Only pointers are handled: taking one out deletes
// nothing. Remove and the moves act on the first entry found, so a control is expected once.
void TStackingOrder::Append(TGraphicControl* control)
{
    m_controls.push_back(control);
}

bool TStackingOrder::Remove(TGraphicControl* control)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end())
        return false;
    m_controls.erase(it);
    return true;
}

bool TStackingOrder::MoveToFront(TGraphicControl* control)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    // The end test comes first because std::next must not step past the end.
    if (it == m_controls.end() || std::next(it) == m_controls.end())
        return false;
    m_controls.erase(it);
    m_controls.push_back(control);
    return true;
}

bool TStackingOrder::MoveToBack(TGraphicControl* control)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end() || it == m_controls.begin())
        return false;
    m_controls.erase(it);
    m_controls.insert(m_controls.begin(), control);
    return true;
}

TGraphicControl* TStackingOrder::ControlAt(const QPoint& point) const
{
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        TGraphicControl* control = *it;
        // A hidden or disabled control is passed over, so the point can reach one behind it.
        if (control->Visible() && control->Enabled() && control->BoundsRect().contains(point))
            return control;
    }
    return nullptr;
}

} // namespace toolkit
