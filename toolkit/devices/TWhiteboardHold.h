// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

namespace toolkit {

class IMouseInput;

/// @brief For boards that only send a left button: a left press on a control, held still for
/// HoldTime, becomes a right press at that point while the left button stays down. For a strip
/// or a circuit that is the start of the right-button drag, with its focus frame; the later
/// left release drops, as with a mouse whose right button was pressed during a left press.
///
/// It only adds the right press: every mouse event still reaches the workbench as it came, so a
/// press that moves past the jitter tolerance or ends sooner does what it always did.
class TWhiteboardHold : public QObject
{
    Q_OBJECT

public:
    static constexpr int HoldTime = 800; ///< milliseconds

    explicit TWhiteboardHold(IMouseInput& input, QObject* parent = nullptr);

    void SetJitterTolerance(int pixels) { m_tolerance = pixels; }
    int JitterTolerance() const { return m_tolerance; }

    // Every mouse event that came to the workbench, after it was handled there.
    void Pressed(TMouseButton button, TShiftState shift, QPoint point, bool onControl);
    void Moved(TShiftState shift, QPoint point);
    void Released(TMouseButton button);

private:
    void turn();

    IMouseInput& m_input;
    QTimer m_timer;
    QPoint m_start;
    QPoint m_last;
    TShiftState m_shift;
    int m_tolerance = DefaultDragThreshold + 1;
};

} // namespace toolkit
