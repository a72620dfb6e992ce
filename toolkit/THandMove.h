#pragma once

#include "TGraphicControl.h"

#include <QPoint>

namespace toolkit {

/// @brief Moving a control by hand: the grabbed point stays under the pointer.
///
/// The fields keep the names the workbench classes have always used for them.
struct THandMove
{
    int FGrabX = 0;
    int FGrabY = 0;
    bool FMoving = false;

    /// Starts a hand-move grabbed at (x, y) of the control and brings it to the front.
    void Start(TGraphicControl& control, int x, int y)
    {
        FMoving = true;
        control.BringToFront();
        FGrabX = x;
        FGrabY = y;
    }

    /// One step to the pointer at (x, y) of the control; returns how far the control moved.
    QPoint Step(TGraphicControl& control, int x, int y) const
    {
        const int dx = x - FGrabX;
        const int dy = y - FGrabY;
        control.SetLeft(control.Left() + dx);
        control.SetTop(control.Top() + dy);
        return {dx, dy};
    }
};

} // namespace toolkit
