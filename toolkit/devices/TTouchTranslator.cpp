// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTouchTranslator.h"

#include "FingerJitter.h"
#include "IMouseInput.h"

#include <QTouchEvent>

namespace toolkit {

// Runs one finger's touch events through a small state machine and answers with mouse calls on
// m_input. HandleTouch sorts events by type and finger; begin enters Undecided and starts the hold
// timer, and then either update (the finger went far enough) or hold (the time ran out) picks the
// button, whichever comes first. end completes the gesture and abandon breaks it off, each going
// by the phase to know which button is down. m_start, m_last and m_shift carry the finger's state
// between events, since hold runs from the timer and has no event to read.
TTouchTranslator::TTouchTranslator(IMouseInput& input, QObject* parent)
    : QObject(parent), m_input(input)
{
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(HoldTime);
    connect(&m_holdTimer, &QTimer::timeout, this, &TTouchTranslator::hold);
}

void TTouchTranslator::HandleTouch(const QTouchEvent& event)
{
    const TShiftState shift = event.modifiers();
    const QList<QEventPoint>& points = event.points();
    // The one finger this sequence is about, alone on the glass.
    const bool alone = points.size() == 1;
    const QPoint point = alone ? points.front().position().toPoint() : QPoint();
    // Once a second finger has come and the first has lifted, the lone point can carry another id.
    // Such a finger must not steer a gesture it did not begin.
    const bool ours = alone && points.front().id() == m_finger;
    switch (event.type()) {
    case QEvent::TouchBegin:
        if (alone)
            begin(points.front().id(), point, shift);
        else
            m_phase = Phase::Ignoring;
        return;
    case QEvent::TouchUpdate:
        if (!alone)
            abandon();
        else if (ours)
            update(point, shift);
        return;
    case QEvent::TouchEnd:
        if (ours)
            end(point, shift);
        else
            abandon();
        // end already leaves Idle, but abandon leaves Ignoring, which would outlast the sequence
        // without this.
        m_phase = Phase::Idle;
        return;
    case QEvent::TouchCancel:
        abandon();
        m_phase = Phase::Idle;
        return;
    default:
        return;
    }
}

void TTouchTranslator::begin(int id, QPoint point, TShiftState shift)
{
    // A sequence that never ended (the window lost it) is let go first.
    abandon();
    m_phase = Phase::Undecided;
    m_finger = id;
    m_start = m_last = point;
    m_shift = shift;
    m_dragging = false;
    m_holdTimer.start();
}

void TTouchTranslator::update(QPoint point, TShiftState shift)
{
    m_shift = shift;
    const QPoint moved = point - m_start;
    switch (m_phase) {
    case Phase::Undecided:
        if (!ReachesTolerance(moved.x(), moved.y(), m_tolerance))
            return;
        m_holdTimer.stop();
        m_phase = Phase::HandMove;
        // The press goes where the finger came down, so it takes hold of what was touched. m_last
        // still equals m_start here, because smaller moves return before it is recorded, and the
        // Move below covers the whole distance.
        m_input.Press(TMouseButton::mbLeft, shift, m_start, true);
        break;
    case Phase::Holding:
        // The tolerance is asked for once per hold. Without m_dragging, a drag that came back near
        // m_start would stop following the finger there.
        if (!m_dragging && !ReachesTolerance(moved.x(), moved.y(), m_tolerance))
            return;
        m_dragging = true;
        break;
    case Phase::HandMove:
        break;
    default:
        return;
    }
    // Positions are rounded to whole pixels, so a finger can report a move that changes nothing;
    // only a new pixel is passed on.
    if (point == m_last)
        return;
    m_last = point;
    m_input.Move(shift, point, m_phase == Phase::HandMove);
}

void TTouchTranslator::end(QPoint point, TShiftState shift)
{
    m_holdTimer.stop();
    switch (m_phase) {
    case Phase::Undecided:
        // A tap: where the finger came down, whatever it wobbled meanwhile.
        m_input.Press(TMouseButton::mbLeft, shift, m_start, true);
        m_input.Release(TMouseButton::mbLeft, shift, m_start, false);
        break;
    case Phase::HandMove:
        m_input.Release(TMouseButton::mbLeft, shift, point, false);
        break;
    case Phase::Holding:
        // Lifted before moving past the tolerance: a right click where the hold took.
        m_input.Release(TMouseButton::mbRight, shift, m_dragging ? point : m_start, false);
        break;
    default:
        break;
    }
    m_phase = Phase::Idle;
}

void TTouchTranslator::abandon()
{
    m_holdTimer.stop();
    switch (m_phase) {
    case Phase::HandMove:
        // The event that breaks off the gesture may hold several points or none of ours, so the
        // release uses the last recorded position and modifiers.
        m_input.Release(TMouseButton::mbLeft, m_shift, m_last, false);
        break;
    case Phase::Holding:
        m_input.CancelDrag();
        break;
    default:
        break;
    }
    // Idle stays Idle, since begin calls this with nothing under way. In Ignoring, update, end and
    // hold send nothing until the sequence is over.
    m_phase = m_phase == Phase::Idle ? Phase::Idle : Phase::Ignoring;
}

void TTouchTranslator::hold()
{
    if (m_phase != Phase::Undecided)
        return;
    m_phase = Phase::Holding;
    m_input.Press(TMouseButton::mbRight, m_shift, m_start, false);
}

} // namespace toolkit
