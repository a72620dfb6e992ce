// SPDX-License-Identifier: GPL-3.0-or-later
#include "FingerJitter.h"

#include "Types.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

/// A fingertip's wobble on a board, and a child's hand held "still".
constexpr double JitterMillimetres = 2.5;
constexpr double MillimetresPerInch = 25.4;
/// What a screen that reports no size is taken to have.
constexpr double FallbackDotsPerInch = 96.0;

} // namespace

int FingerJitterPixels(double dotsPerInch)
{
    if (!(dotsPerInch > 0.0) || !std::isfinite(dotsPerInch))
        dotsPerInch = FallbackDotsPerInch;
    const int pixels =
        static_cast<int>(std::lround(JitterMillimetres * dotsPerInch / MillimetresPerInch));
    return std::max(pixels, DefaultDragThreshold + 1);
}

int FingerJitterPixels(const QScreen* screen)
{
    // Qt gives the physical size per logical pixel, so a zoomed window counts fewer of them.
    return FingerJitterPixels(screen ? screen->physicalDotsPerInch() : 0.0);
}

} // namespace toolkit
