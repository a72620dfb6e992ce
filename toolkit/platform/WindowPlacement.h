// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>

#include <chrono>
#include <optional>

class QWindow;

namespace toolkit {

/// @brief Whether the program may place its own top-level windows. A Wayland client cannot: the
/// compositor places them, and a position set by the program is only Qt's guess.
bool CanPlaceWindows();

/// @brief The frame an X window manager will put around @p window, asked for before the window
/// is mapped (the manager's _NET_REQUEST_FRAME_EXTENTS answer), waiting at most @p wait.
///
/// Nothing when not on X, when no running manager offers the request, or when it does not answer
/// in time: the caller then learns the frame only once the window is mapped.
std::optional<QMargins> RequestFrameExtents(QWindow* window, std::chrono::milliseconds wait);

/// @brief Where the X server has the top-left pixel of @p window's client area, in root
/// coordinates; nothing when not on X. A window manager may move a window, or refuse a move,
/// without Qt hearing of it; the server always knows.
std::optional<QPoint> ServerPosition(const QWindow* window);

/// @brief @p clientPoint of the top-level @p window on the screen. Under X, from where the
/// server has the window now; elsewhere from Qt's mapping, which on Wayland is also the one Qt
/// uses to place a menu back relative to the window.
QPoint ScreenPoint(const QWindow* window, const QPoint& clientPoint);

/// @brief Makes Qt's idea of @p window's position the X server's, when the two differ, by
/// sending the window the report a window manager sends after a move. Nothing when not on X.
void TellQtTheServerPosition(QWindow* window);

/// @brief From now on, every position a window manager reports about one of the program's X
/// windows is checked against the server's before Qt reads it, and corrected where it is wrong.
///
/// Such a report is what Qt learns a move from, and it trusts it; Weston's manager for Xwayland
/// reports the window's place inside its frame instead of on the screen. Installed once for
/// the application; nothing when not on X.
void CorrectWindowManagerReports();

} // namespace toolkit
