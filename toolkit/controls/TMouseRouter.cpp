// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMouseRouter.h"

#include "Services.h"
#include "TDragManager.h"
#include "TGraphicControl.h"
#include "TPointerFeedback.h"
#include "TStackingOrder.h"

#include <QHelpEvent>

namespace toolkit {

// Routes mouse input to toolkit controls. Handle records the pointer and passes the input to
// press, move or release; these ask Holder who owns the mouse, pick a target with receiver and
// call its handler through deliver. HandleOn is the second way in, for a control named by the
// caller, and skips receiver. Both share m_capture, m_captureChosen and m_workbenchHolds, while
// the drag's state lives in TDragManager. Handlers may call back into the router, so holds are
// updated before a handler runs.
TMouseRouter::TMouseRouter(const TStackingOrder& order, TPointerFeedback& feedback)
    : m_order(order), m_feedback(feedback)
{
}

TMouseRouter::THolder TMouseRouter::Holder() const
{
    // Asked first, because a hold by a control or by the bare workbench can still be recorded
    // while a drag runs.
    if (TDragManager::Instance().InProgress())
        return THolder::Drag;
    // m_capture is a QPointer, so a control destroyed during its hold stops being the holder
    // without any call here.
    if (m_capture)
        return THolder::Control;
    if (m_workbenchHolds)
        return THolder::Workbench;
    return THolder::Nobody;
}

void TMouseRouter::Handle(const TMouseInput& input)
{
    // Stored before any early return, since a drag, a late release and the cursor all work from
    // it. HandleOn leaves it alone.
    m_pointer = input.Point;
    switch (input.Action) {
    case TMouseAction::maPress:
    case TMouseAction::maDoubleClick: // the second press of a double click is one more press
        press(input);
        break;
    case TMouseAction::maMove:
        move(input);
        break;
    case TMouseAction::maRelease:
        release(input);
        break;
    }
}

bool TMouseRouter::HandleOn(TGraphicControl* control, const TMouseInput& input)
{
    const THolder holder = Holder();
    // A hold made by an ordinary press under the pointer does not count, even when it is on this
    // same control.
    const bool ownHold = holder == THolder::Control && m_capture == control && m_captureChosen;
    if (!control || (holder != THolder::Nobody && !ownHold))
        return false;
    switch (input.Action) {
    case TMouseAction::maPress:
    case TMouseAction::maDoubleClick:
        // A second press during its own hold is refused, so presses and releases stay paired.
        if (ownHold)
            return false;
        m_feedback.HideHint();
        if (input.Button == TMouseButton::mbLeft)
            capture(control, true);
        break;
    case TMouseAction::maMove:
        break;
    case TMouseAction::maRelease:
        if (input.Button == TMouseButton::mbLeft && ownHold)
            capture(nullptr, false);
        break;
    }
    // The input's own point is used, not m_pointer, which still tells where the real pointer was.
    deliver(control, input, input.Point);
    RefreshCursor();
    return true;
}

void TMouseRouter::capture(TGraphicControl* control, bool chosen)
{
    m_capture = control;
    m_captureChosen = control && chosen;
}

void TMouseRouter::deliver(TGraphicControl* control, const TMouseInput& input, const QPoint& at)
{
    QPointer<TGraphicControl> target = control;
    // With bounds starting at (100, 50), a pointer at (90, 60) gives (-10, 10): a control that
    // holds the mouse can get coordinates outside its rectangle.
    const QPoint client = at - control->BoundsRect().topLeft();
    switch (input.Action) {
    case TMouseAction::maPress:
    case TMouseAction::maDoubleClick:
        if (target->OnMouseDown)
            Guarded([&] {
                target->OnMouseDown(target, input.Button, input.Shift, client.x(), client.y());
            });
        break;
    case TMouseAction::maMove:
        if (target->OnMouseMove)
            Guarded([&] { target->OnMouseMove(target, input.Shift, client.x(), client.y()); });
        break;
    case TMouseAction::maRelease:
        if (target->OnMouseUp)
            Guarded([&] {
                target->OnMouseUp(target, input.Button, input.Shift, client.x(), client.y());
            });
        break;
    }
}

TGraphicControl* TMouseRouter::receiver() const
{
    return m_capture ? m_capture.data() : m_order.ControlAt(m_pointer);
}

void TMouseRouter::press(const TMouseInput& input)
{
    if (Holder() == THolder::Drag)
        return;
    // A left press means the left button went up meanwhile, whatever else is held.
    releaseLostLeftButton(input.Button != TMouseButton::mbLeft && input.LeftHeld);
    m_feedback.HideHint();
    // Still true only for another button pressed while the left one is held; a left press has just
    // cleared this hold.
    if (Holder() == THolder::Workbench)
        return;
    TGraphicControl* target = receiver();
    if (input.Button == TMouseButton::mbLeft) {
        // Recorded before OnMouseDown runs, so a BeginDrag called from that handler finds the hold
        // and sends the matching OnMouseUp first.
        capture(target, false);
        m_workbenchHolds = !target;
    }
    if (target)
        deliver(target, input, m_pointer);
    RefreshCursor();
}

void TMouseRouter::move(const TMouseInput& input)
{
    if (Holder() == THolder::Drag) {
        TDragManager::Instance().MouseMove(m_pointer);
        return;
    }
    releaseLostLeftButton(input.LeftHeld);
    if (Holder() == THolder::Workbench)
        return;
    if (TGraphicControl* target = receiver())
        deliver(target, input, m_pointer);
    RefreshCursor();
}

void TMouseRouter::release(const TMouseInput& input)
{
    switch (Holder()) {
    case THolder::Drag:
        // No control sees the release that drops the drag. A left release also ends a hold of
        // the bare bench that began before the drag did.
        if (input.Button == TMouseButton::mbLeft)
            m_workbenchHolds = false;
        if (input.Button != TMouseButton::mbMiddle)
            TDragManager::Instance().Drop(m_pointer);
        return;
    case THolder::Workbench:
        // Releasing another button keeps the workbench's hold; the left release ends it and
        // reaches no control.
        m_workbenchHolds = input.Button != TMouseButton::mbLeft;
        return;
    default:
        break;
    }
    // Read before the capture is cleared; afterwards the release would go to whatever lies under
    // the pointer.
    TGraphicControl* target = receiver();
    if (input.Button == TMouseButton::mbLeft)
        capture(nullptr, false);
    if (target)
        deliver(target, input, m_pointer);
    RefreshCursor();
}

void TMouseRouter::releaseLostLeftButton(bool leftHeld)
{
    // The left button's release went elsewhere (a modal box took the mouse meanwhile): what holds
    // the mouse gets it now, at the pointer, as the release it missed.
    if (leftHeld)
        return;
    m_workbenchHolds = false;
    if (m_capture)
        releaseLeftButtonOf(m_capture);
}

void TMouseRouter::releaseLeftButtonOf(TGraphicControl* control)
{
    if (m_capture != control)
        return;
    // Cleared before the handler runs, so a BeginDrag from OnMouseUp cannot deliver this release a
    // second time.
    capture(nullptr, false);
    deliver(control, {TMouseAction::maRelease, TMouseButton::mbLeft, Qt::NoModifier, false, {}},
            m_pointer);
}

void TMouseRouter::BeginDrag(TGraphicControl* source, bool immediate, int threshold)
{
    if (Holder() == THolder::Drag)
        return;
    // Must come before Begin, so the source sees its button go up before the drag takes the mouse.
    releaseLeftButtonOf(source);
    TDragManager::Instance().Begin(source, m_pointer, immediate, threshold);
}

void TMouseRouter::Forget(const TGraphicControl* control)
{
    if (m_capture == control)
        capture(nullptr, false);
}

void TMouseRouter::ForgetDrag(QObject* object)
{
    TDragManager::Instance().Forget(object);
}

void TMouseRouter::CancelDrag()
{
    TDragManager::Instance().Cancel();
}

void TMouseRouter::RefreshCursor()
{
    // During a drag the cursor is left as it is.
    if (Holder() != THolder::Drag)
        m_feedback.ShowCursorOf(receiver());
}

void TMouseRouter::ShowHint(QHelpEvent* request)
{
    // Hit-tested at the request's own position, ignoring any capture. A null control makes
    // ShowHintOf hide the hint and ignore the request.
    m_feedback.ShowHintOf(Holder() == THolder::Drag ? nullptr : m_order.ControlAt(request->pos()),
                          request);
}

} // namespace toolkit
