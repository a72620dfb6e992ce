// SPDX-License-Identifier: GPL-3.0-or-later
#include "TKeyboard.h"

#include "Announcements.h"
#include "IMouseInput.h"
#include "IOperable.h"
#include "TBenchFocus.h"
#include "TDragManager.h"
#include "TDropPlaces.h"
#include "TGraphicControl.h"
#include "TScrollBox.h"

#include <QKeyEvent>
#include <optional>

namespace toolkit {

namespace {

// Turns key presses on a workbench box into the mouse calls its routing already handles.
// eventFilter sends each press to keyPress, which passes it to dragKey while a keyboard drag is
// under way, and otherwise moves the focus, hand-moves, clicks, picks up or discards. Presses,
// moves and releases go through gesture; once pickUp has begun a drag, nextPlace and drop steer
// TDragManager directly. The dragging state and the chosen place live in m_focus, and dragEnded
// clears the former when the manager reports the end.
IOperable* operable(TGraphicControl* control)
{
    return dynamic_cast<IOperable*>(control);
}

/// A point the control names, if a press there would land on the control.
std::optional<QPoint> inside(const TGraphicControl* control, std::optional<QPoint> point)
{
    if (point && control->ClientRect().contains(*point))
        return point;
    return std::nullopt;
}

TBenchFocus& focusOf(TScrollBox* box)
{
    TBenchFocus* focus = TBenchFocus::Of(box);
    return focus ? *focus : *new TBenchFocus(box);
}

} // namespace

TKeyboard::TKeyboard(TScrollBox* box) : QObject(box), m_box(box), m_focus(focusOf(box))
{
    // The box's key presses come here first, so a true from eventFilter keeps them from the box.
    box->installEventFilter(this);
    connect(&TDragManager::Instance(), &TDragManager::Ended, this, &TKeyboard::dragEnded);
}

TKeyboard* TKeyboard::Of(const TScrollBox* box)
{
    return box ? box->findChild<TKeyboard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TGraphicControl* TKeyboard::FocusedControl() const
{
    return m_focus.Focused();
}

TGraphicControl* TKeyboard::AccessibleFocus() const
{
    return m_focus.AccessibleFocus();
}

bool TKeyboard::Dragging() const
{
    return m_focus.Dragging();
}

bool TKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    return keyPress(static_cast<QKeyEvent*>(event));
}

bool TKeyboard::keyPress(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // Keys with Ctrl, Alt or Meta do nothing here; the scroll area would scroll with some of them.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    if (m_focus.Dragging())
        return dragKey(key);
    // A drag begun with the mouse holds the workbench until it ends.
    if (TDragManager::Instance().InProgress())
        return true;
    const int step = (modifiers & Qt::ShiftModifier) ? ShiftStep : 1;
    switch (key->key()) {
    case Qt::Key_Tab:
        // The result of Next is handed back: on false the key goes on to the box's own handling.
        return m_focus.Next(modifiers.testFlag(Qt::ShiftModifier));
    case Qt::Key_Backtab:
        return m_focus.Next(true);
    case Qt::Key_Left:
        handMove(-step, 0);
        break;
    case Qt::Key_Right:
        handMove(step, 0);
        break;
    case Qt::Key_Up:
        handMove(0, -step);
        break;
    case Qt::Key_Down:
        handMove(0, step);
        break;
    case Qt::Key_Space:
        click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickUp();
        break;
    case Qt::Key_Delete:
        discard();
        break;
    default:
        break;
    }
    // Every other key does nothing here; above all, none scrolls the workbench.
    return true;
}

bool TKeyboard::dragKey(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
        nextPlace(!key->modifiers().testFlag(Qt::ShiftModifier));
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        nextPlace(true);
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        nextPlace(false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        drop();
        break;
    default:
        break; // Esc is the drag's own: it cancels before the key gets here.
    }
    return true;
}

// The point is shifted by the control's present corner, so each call in a sequence follows a
// control that has moved meanwhile.
bool TKeyboard::gesture(TGraphicControl* control, TMouseAction action, TMouseButton button,
                        QPoint client)
{
    if (!control)
        return false;
    const TMouseInput input{action, button, Qt::NoModifier, false,
                            control->BoundsRect().topLeft() + client};
    return m_box->MouseInput().HandleOn(control, input);
}

void TKeyboard::handMove(int dx, int dy)
{
    // Should a gesture's handlers destroy the control, the QPointer turns null, gesture refuses it
    // and nothing is announced.
    QPointer<TGraphicControl> control = m_focus.Focused();
    if (!m_box->Shows(control))
        return;
    IOperable* object = operable(control);
    const std::optional<QPoint> grab =
        inside(control, object ? object->HandMovePoint() : std::nullopt);
    // The pointer pressed at the grab point and moved by (dx, dy): the control follows it, so the
    // release finds the pointer at the grab point again.
    if (!grab || !gesture(control, TMouseAction::maPress, TMouseButton::mbLeft, *grab))
        return;
    // With the control at (100, 50), grab (5, 5) and one step right, the press is at (105, 55) and
    // the move at (106, 55); once the control stands at (101, 50), the release at the grab point
    // is (106, 55) too.
    gesture(control, TMouseAction::maMove, TMouseButton::mbLeft, *grab + QPoint(dx, dy));
    gesture(control, TMouseAction::maRelease, TMouseButton::mbLeft, *grab);
    if (control)
        AnnounceMoved(control);
}

void TKeyboard::click()
{
    QPointer<TGraphicControl> control = m_focus.Focused();
    if (!m_box->Shows(control))
        return;
    IOperable* object = operable(control);
    const std::optional<QPoint> point =
        inside(control, object ? object->ClickPoint() : std::nullopt);
    if (point && gesture(control, TMouseAction::maPress, TMouseButton::mbLeft, *point))
        gesture(control, TMouseAction::maRelease, TMouseButton::mbLeft, *point);
}

bool TKeyboard::pickUp()
{
    TGraphicControl* control = m_focus.Focused();
    if (!m_box->Shows(control) || TDragManager::Instance().InProgress())
        return false;
    gesture(control, TMouseAction::maPress, TMouseButton::mbRight, control->ClientRect().center());
    const TDragManager& drag = TDragManager::Instance();
    // An accepted press need not begin a drag, so the outcome is read back from the manager. The
    // control is only compared here, not dereferenced.
    m_focus.SetDragging(drag.InProgress() && drag.Source() == control);
    return m_focus.Dragging();
}

void TKeyboard::nextPlace(bool forwards)
{
    TDragManager& drag = TDragManager::Instance();
    TGraphicControl* source = drag.Source();
    if (!source)
        return;
    const auto places = TDropPlaces(*m_box).For(source);
    const auto count = static_cast<std::ptrdiff_t>(places.size());
    // A place not found gives count. Going backwards, that leads to the last place; going forwards
    // it becomes -1, so that the first step gives 0.
    auto current = static_cast<std::ptrdiff_t>(
        std::find(places.begin(), places.end(), m_focus.DragPlace()) - places.begin());
    if (current == count && forwards)
        current = -1;
    // The places are asked in turn, as a pointer passing over them would ask; the first that
    // takes the drag is where it stays.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // Adding count keeps the index from going negative: with 3 places, one back from 0 gives
        // -1, then 2. When a place is current, the last step comes round to it again. An empty
        // list never reaches the division.
        const std::ptrdiff_t index =
            ((current + (forwards ? step : -step)) % count + count) % count;
        TGraphicControl* place = places[index];
        if (!place)
            continue;
        const bool accepted = drag.MoveOver(place, TDropPlaces::Centre(place));
        // Asking a place may end the drag, and then there is no place to record.
        if (!drag.InProgress())
            return;
        if (accepted) {
            m_focus.SetDragPlace(place);
            return;
        }
    }
    // No place took it: the drag is left over nothing, at the source's centre.
    drag.MoveOver(nullptr, TDropPlaces::Centre(source));
    m_focus.SetDragPlace(nullptr);
}

void TKeyboard::drop()
{
    m_focus.SetDragPlace(nullptr);
    TDragManager::Instance().DropHere();
}

void TKeyboard::discard()
{
    TGraphicControl* bin = TDropPlaces(*m_box).DiscardPlace();
    // pickUp stands last because it begins the drag: without a bin, or with the bin itself
    // focused, none is started.
    if (!bin || bin == m_focus.Focused() || !pickUp())
        return;
    TDragManager::Instance().MoveOver(bin, TDropPlaces::Centre(bin));
    drop();
}

void TKeyboard::dragEnded()
{
    // The manager is shared, so the drag that ended may not have been begun here.
    if (m_focus.Dragging())
        m_focus.SetDragging(false);
}

} // namespace toolkit
