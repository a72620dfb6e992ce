// SPDX-License-Identifier: GPL-3.0-or-later
// Windows, and the browser page's own window system, place what the program asks and tell Qt
// where windows are: there is no X server to ask, and Qt's own idea of a position is the truth.
#include "WindowPlacement.h"

#include <QWindow>

namespace toolkit {

bool CanPlaceWindows()
{
    return true;
}

std::optional<QMargins> RequestFrameExtents(QWindow*, std::chrono::milliseconds)
{
    return std::nullopt;
}

std::optional<QPoint> ServerPosition(const QWindow*)
{
    return std::nullopt;
}

QPoint ScreenPoint(const QWindow* window, const QPoint& clientPoint)
{
    return window ? window->mapToGlobal(clientPoint) : clientPoint;
}

void TellQtTheServerPosition(QWindow*) {}

void CorrectWindowManagerReports() {}

} // namespace toolkit
