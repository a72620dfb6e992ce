// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWhiteboardHold.h"

#include "FingerJitter.h"
#include "IMouseInput.h"

namespace toolkit {

// Watches mouse events from the side and adds a right press through m_input when a left press on a
// control outlasts the timer. The running timer is itself the mark that a press is being watched:
// Pressed starts it, Moved and Released stop it, and turn runs when it expires.
TWhiteboardHold::TWhiteboardHold(IMouseInput& input, QObject* parent)
    : QObject(parent), m_input(input)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(HoldTime);
    connect(&m_timer, &QTimer::timeout, this, &TWhiteboardHold::turn);
}

void TWhiteboardHold::Pressed(TMouseButton button, TShiftState shift, QPoint point, bool onControl)
{
    // Any other button is a real mouse's, which needs no stand-in.
    m_timer.stop();
    if (button != TMouseButton::mbLeft || !onControl)
        return;
    m_start = m_last = point;
    m_shift = shift;
    m_timer.start();
}

void TWhiteboardHold::Moved(TShiftState shift, QPoint point)
{
    if (!m_timer.isActive())
        return;
    m_shift = shift;
    m_last = point;
    const QPoint moved = point - m_start;
    // Measured from the press and not from the last move, so slow drift adds up. A stopped timer
    // waits for the next press.
    if (ReachesTolerance(moved.x(), moved.y(), m_tolerance))
        m_timer.stop();
}

void TWhiteboardHold::Released(TMouseButton button)
{
    if (button == TMouseButton::mbLeft)
        m_timer.stop();
}

// Presses at m_last, where the pointer is now, which may lie a little off m_start but within the
// tolerance.
void TWhiteboardHold::turn()
{
    // The board's left button is still down.
    m_input.Press(TMouseButton::mbRight, m_shift, m_last, true);
}

} // namespace toolkit
