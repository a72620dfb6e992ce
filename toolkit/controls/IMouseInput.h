// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

namespace toolkit {

class TGraphicControl;

/// @brief Where the translated input of a finger, a pen, a one-button board or the keyboard goes:
/// the workbench's mouse routing, as toolkit mouse input in the workbench's own pixels.
///
/// The objects on the workbench thus never learn where their input came from.
class IMouseInput
{
public:
    virtual ~IMouseInput() = default;
    virtual void Handle(const TMouseInput& input) = 0;
    /// Hands @p input to @p control, not to what lies under the pointer (the keyboard's gestures
    /// on the focused control); false when another gesture holds the mouse.
    virtual bool HandleOn(TGraphicControl* control, const TMouseInput& input) = 0;
    /// What Esc does: a drag under way ends without a drop.
    virtual void CancelDrag() = 0;

    // Shorthands for the translators.
    void Press(TMouseButton button, TShiftState shift, QPoint point, bool leftHeld)
    {
        Handle({TMouseAction::maPress, button, shift, leftHeld, point});
    }
    void Move(TShiftState shift, QPoint point, bool leftHeld)
    {
        Handle({TMouseAction::maMove, TMouseButton::mbLeft, shift, leftHeld, point});
    }
    void Release(TMouseButton button, TShiftState shift, QPoint point, bool leftHeld)
    {
        Handle({TMouseAction::maRelease, button, shift, leftHeld, point});
    }
};

} // namespace toolkit
