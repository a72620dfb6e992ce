// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

class QScreen;

namespace toolkit {

/// @brief How far, in logical pixels of @p screen, a finger or a board's pen may wander while
/// it is meant to stay still: a fixed size on the glass, from the screen's own size of a
/// millimetre, and always more than the mouse's drag threshold.
int FingerJitterPixels(const QScreen* screen);

/// The same for a screen of @p dotsPerInch logical pixels per inch.
int FingerJitterPixels(double dotsPerInch);

/// Whether a move by (@p dx, @p dy) has gone @p tolerance pixels or more in x or in y, counted as
/// the drag threshold is.
inline bool ReachesTolerance(int dx, int dy, int tolerance)
{
    return std::abs(dx) >= tolerance || std::abs(dy) >= tolerance;
}

} // namespace toolkit
