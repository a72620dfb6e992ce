#pragma once

#include "Types.h"

#include <QPoint>

namespace toolkit {

/// @brief Mouse input as the workbench's routing takes it, whichever device it came from: a
/// button, the shift state and a point in the workbench's own (viewport) pixels.
///
/// A finger, a pen and a one-button board are translated into these calls, so the objects on the
/// workbench never learn where their input came from.
class IMouseInput
{
public:
    virtual ~IMouseInput() = default;
    virtual void Press(TMouseButton button, TShiftState shift, QPoint point) = 0;
    virtual void Move(TShiftState shift, QPoint point) = 0;
    virtual void Release(TMouseButton button, TShiftState shift, QPoint point) = 0;
    /// What Esc does: a drag under way ends without a drop.
    virtual void CancelDrag() = 0;
};

} // namespace toolkit
