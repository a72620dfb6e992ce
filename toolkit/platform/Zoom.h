// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace toolkit {

/// The factors the zoom may take.
inline constexpr double MinZoom = 1.0;
inline constexpr double MaxZoom = 4.0;

/// @brief How large the program's windows are shown: a factor, or the largest that fits.
struct TZoomRequest
{
    bool fit = false;
    double factor = MinZoom;
};

/// The largest factor, from MinZoom to MaxZoom and rounded down to hundredths, at which a window
/// whose client area is @p client fits into @p available once its frame (@p frame, which is not
/// zoomed) is added. Sizes are the screen's pixels at the desktop's own scale.
double FitZoom(const QSize& available, const QSize& client, const QSize& frame);

/// Shows every window of the program @p factor times its size, on top of whatever scale the
/// desktop or QT_SCALE_FACTOR already gives. Everything keeps its logical geometry: the factor
/// becomes the windows' device pixel ratio. Call it before the first window is shown.
void SetZoom(double factor);

/// Applies @p request to the program, whose main window is @p mainWindow (made, not yet shown):
/// `fit` measures the screen the window will open on.
void ApplyZoom(const TZoomRequest& request, const QWidget& mainWindow);

} // namespace toolkit
