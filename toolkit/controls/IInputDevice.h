// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

class QEvent;

namespace toolkit {

/// @brief An input device that a workbench hands its viewport's events to before it reads them as
/// the mouse's: a finger, a pen, a one-button board. What the device makes of them comes back
/// as mouse input (IMouseInput), so the objects never learn where their input came from.
class IInputDevice
{
public:
    virtual ~IInputDevice() = default;
    /// Takes an event that came to the viewport; false when it is not the device's own.
    virtual bool ViewportEvent(QEvent* event) = 0;
    /// What the real mouse did on the workbench, after the routing handled it; @p onControl
    /// tells whether a control holds the mouse now.
    virtual void MouseHandled(const TMouseInput& input, bool onControl) = 0;
};

} // namespace toolkit
