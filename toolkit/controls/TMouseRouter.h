// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

#include <QPoint>
#include <QPointer>

class QHelpEvent;

namespace toolkit {

class TGraphicControl;
class TPointerFeedback;
class TStackingOrder;

/// @brief Decides who holds a workbench's mouse and hands each toolkit mouse event to it.
///
/// The holder is, in this order: a drag in progress, which takes every move and the release
/// that drops it; the control that a left press went to, until the left button's release (its
/// capture), with coordinates in its client pixels wherever the pointer is; the workbench itself
/// after a left press on bare bench, which then lets nothing through until that release; or
/// nobody, and each event goes to the front-most control under the pointer. Input arrives in the
/// workbench's own pixels from whatever device produced it; a device that acts on a chosen
/// control rather than where a pointer is (the keyboard) is held to the same rules.
class TMouseRouter
{
public:
    enum class THolder
    {
        Nobody,
        Control,
        Workbench,
        Drag
    };

    TMouseRouter(const TStackingOrder& order, TPointerFeedback& feedback);
    Q_DISABLE_COPY(TMouseRouter)

    void Handle(const TMouseInput& input);
    /// Hands @p input to @p control, whatever lies under the pointer: the gestures of a device
    /// that acts on a chosen control. Refused (false) while another gesture holds the mouse: a
    /// drag, a control's hold not made this way, or the workbench's own hold. A left press made
    /// this way holds @p control until the left release made this way.
    bool HandleOn(TGraphicControl* control, const TMouseInput& input);
    THolder Holder() const;
    /// The control holding the mouse with the left button, if any.
    TGraphicControl* CaptureControl() const { return m_capture; }
    /// Where the pointer was at the last event, in the workbench's pixels.
    QPoint Pointer() const { return m_pointer; }

    /// Hands the mouse to a drag of @p source, which is on this workbench. A left-button hold of
    /// @p source ends first, with that button's release at the pointer. Nothing happens while a
    /// drag is already in progress.
    void BeginDrag(TGraphicControl* source, bool immediate, int threshold);
    /// A control that leaves the workbench stops holding the mouse, without a release.
    void Forget(const TGraphicControl* control);
    /// An object that leaves or goes is no longer the source or the target of a drag.
    void ForgetDrag(QObject* object);
    /// What Esc does: a drag under way ends without a drop.
    void CancelDrag();
    /// Shows the cursor that belongs where the pointer is, after a control's cursor changed.
    void RefreshCursor();
    /// Answers a tool-tip request at a point of the workbench; no hint shows during a drag.
    void ShowHint(QHelpEvent* request);

private:
    void press(const TMouseInput& input);
    void move(const TMouseInput& input);
    void release(const TMouseInput& input);
    TGraphicControl* receiver() const;
    void releaseLostLeftButton(bool leftHeld);
    void releaseLeftButtonOf(TGraphicControl* control);
    void capture(TGraphicControl* control, bool chosen);
    void deliver(TGraphicControl* control, const TMouseInput& input, const QPoint& at);

    const TStackingOrder& m_order;
    TPointerFeedback& m_feedback;
    QPointer<TGraphicControl> m_capture;
    /// The hold was made by a gesture on a chosen control, not under the pointer.
    bool m_captureChosen = false;
    bool m_workbenchHolds = false;
    QPoint m_pointer;
};

} // namespace toolkit
