// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

class QTouchEvent;

namespace toolkit {

class IMouseInput;

/// @brief Turns one finger's touch sequence into the mouse gestures of the workbench.
///
/// A finger has no right button, so time stands in for it:
/// - a tap is a left click;
/// - touching and moving at once is a left-button hand-move;
/// - touching and holding still for HoldTime is a right press at that point (the focus frame
///   shows at that moment); moving afterwards drags and lifting the finger drops;
/// - a second finger, or the system cancelling the touch, is Esc: a drag ends without a drop and
///   a hand-move stops where it is; the rest of the sequence is ignored.
/// "Still" and "moving" are told apart by the finger's jitter tolerance, not the mouse's 5 pixels.
/// Nothing reaches the workbench until the finger's intent is known.
class TTouchTranslator : public QObject
{
    Q_OBJECT

public:
    static constexpr int HoldTime = 500; ///< milliseconds

    explicit TTouchTranslator(IMouseInput& input, QObject* parent = nullptr);

    void SetJitterTolerance(int pixels) { m_tolerance = pixels; }
    int JitterTolerance() const { return m_tolerance; }

    /// Takes a touch event whose points are in the workbench's pixels.
    void HandleTouch(const QTouchEvent& event);

private:
    enum class Phase
    {
        Idle,
        Undecided, ///< down, still, nothing sent yet
        HandMove,  ///< the left button is down
        Holding,   ///< the right button is down
        Ignoring   ///< abandoned; waiting for every finger to lift
    };

    void begin(int id, QPoint point, TShiftState shift);
    void update(QPoint point, TShiftState shift);
    void end(QPoint point, TShiftState shift);
    void abandon();
    void hold();

    IMouseInput& m_input;
    QTimer m_holdTimer;
    Phase m_phase = Phase::Idle;
    int m_finger = -1;
    QPoint m_start;
    QPoint m_last;
    TShiftState m_shift;
    /// Past the tolerance once since the hold took: every move counts from then on.
    bool m_dragging = false;
    int m_tolerance = DefaultDragThreshold + 1;
};

} // namespace toolkit
