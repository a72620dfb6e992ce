// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>
#include <QtGlobal>
#include <cstdint>
#include <functional>

class QObject;

namespace toolkit {

/// The one message the program sends itself; delivered at once by Perform, never queued.
inline constexpr unsigned WM_USER = 0x0400;

struct TMessage
{
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

enum class TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle
};
enum class TDragState
{
    dsDragEnter,
    dsDragLeave,
    dsDragMove
};

/// Cursor identifiers keep the class library's numbers, so a control stores what it was given.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crHandPoint = -21;

using TShiftState = Qt::KeyboardModifiers;

enum class TMouseAction
{
    maPress,
    maDoubleClick,
    maMove,
    maRelease
};

/// @brief One mouse event as the toolkit sees it, whichever device it came from.
struct TMouseInput
{
    TMouseAction Action = TMouseAction::maMove;
    /// The button pressed or released; a move has none and leaves it as it is.
    TMouseButton Button = TMouseButton::mbLeft;
    TShiftState Shift;
    /// The left button is down once this event has happened.
    bool LeftHeld = false;
    /// The pointer in the client pixels of the workbench that receives the event.
    QPoint Point;
};

using TMouseEvent =
    std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, TShiftState shift, int x, int y)>;
using TDragOverEvent = std::function<void(QObject* sender, QObject* source, int x, int y,
                                          TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(QObject* sender, QObject* source, int x, int y)>;
using TEndDragEvent = std::function<void(QObject* sender, QObject* target, int x, int y)>;

/// @brief A hit rectangle: (x, y) lies inside when Left <= x < Right and Top <= y < Bottom.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr bool Contains(int x, int y) const
    {
        return Left <= x && x < Right && Top <= y && y < Bottom;
    }
    /// The same pixels as a Qt rectangle (whose right and bottom edges are inside).
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
};

/// The drag threshold of the class library: a pending drag becomes active 5 pixels away.
inline constexpr int DefaultDragThreshold = 5;

} // namespace toolkit
