/*
 * Lets a scroll box's controls be used from the keyboard by replaying what a mouse would do: keys
 * caught in eventFilter become calls to the controls' mouse handlers, or moves of a TDragManager
 * drag. m_focused is the control with the focus inside the box; m_dragging says that a drag was
 * started here, and m_placeControl is then the place that last accepted it. pickUp sets
 * m_dragging, nextPlace walks the places, and the drag manager's Ended signal makes dragEnded
 * clear both. showMarks derives the ring and the place frame from this state and has to follow a
 * change of it.
 */
#include "TKeyboard.h"

#include "IOperable.h"
#include "Services.h"
#include "TAccessible.h"
#include "TDragManager.h"
#include "TGraphicControl.h"
#include "TOverlayFrame.h"
#include "TScrollBox.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <optional>
#include <vector>

namespace toolkit {

namespace {

IOperable* operable(TGraphicControl* control)
{
    return dynamic_cast<IOperable*>(control);
}

bool onBench(const TGraphicControl* control, const TScrollBox* box)
{
    return control && control->Parent() == box && control->Visible() && !control->Destroying();
}

/// A point the control names, if a press there would land on the control.
std::optional<QPoint> inside(const TGraphicControl* control, std::optional<QPoint> point)
{
    if (point && control->ClientRect().contains(*point))
        return point;
    return std::nullopt;
}

/// The part of the control's drop place that lies on the control.
std::optional<QRect> placeOf(TGraphicControl* control)
{
    IOperable* object = operable(control);
    const std::optional<QRect> place = object ? object->DropPlace() : std::nullopt;
    if (!place)
        return std::nullopt;
    // With a client area of 40 by 40 from (0, 0), a place at (30, 0) sized 20 by 20 counts as 10
    // by 20.
    const QRect onControl = *place & control->ClientRect();
    if (onControl.isEmpty())
        return std::nullopt;
    return onControl;
}

} // namespace

TKeyboard::TKeyboard(TScrollBox* box)
    : QObject(box), m_box(box),
      m_ring(new TOverlayFrame(box->viewport(), TOverlayFrame::Look::Ring)),
      m_place(new TOverlayFrame(box->viewport(), TOverlayFrame::Look::Dots))
{
    // Only Tab brings the focus here; a mouse click does not take it.
    box->setFocusPolicy(Qt::TabFocus);
    box->installEventFilter(this);
    connect(box->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TKeyboard::showMarks);
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, &TKeyboard::showMarks);
    connect(&TDragManager::Instance(), &TDragManager::Ended, this, &TKeyboard::dragEnded);
}

TKeyboard* TKeyboard::Of(const TScrollBox* box)
{
    // Found through the parent link made in the constructor; null when the box is null or has no
    // keyboard.
    return box ? box->findChild<TKeyboard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TGraphicControl* TKeyboard::AccessibleFocus() const
{
    if (!m_box->hasFocus())
        return nullptr;
    // While a drag is carried, assistive technology is pointed at the place, not at the dragged
    // control.
    if (m_dragging && m_placeControl)
        return m_placeControl;
    return onBench(m_focused, m_box) ? m_focused.data() : nullptr;
}

bool TKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        focusIn(static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        showMarks();
        break;
    default:
        break;
    }
    return false;
}

bool TKeyboard::keyPress(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // Keys with Ctrl, Alt or Meta do nothing here; the scroll area would scroll with some of them.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    if (m_dragging)
        return dragKey(key);
    // A drag begun with the mouse holds the workbench until it ends.
    if (TDragManager::Instance().InProgress())
        return true;
    const int step = (modifiers & Qt::ShiftModifier) ? ShiftStep : 1;
    switch (key->key()) {
    case Qt::Key_Tab:
        // Returns false at either end of the list, which leaves the Tab to Qt and lets the focus
        // go out of the box.
        return moveFocus(modifiers.testFlag(Qt::ShiftModifier));
    case Qt::Key_Backtab:
        return moveFocus(true);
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

void TKeyboard::focusIn(Qt::FocusReason reason)
{
    // A reason other than Tab or Backtab, such as window activation, keeps the control focused
    // before, as long as it is still on the bench.
    if (reason == Qt::TabFocusReason || !onBench(m_focused, m_box)) {
        setFocused(frontMost(), false);
    } else if (reason == Qt::BacktabFocusReason) {
        const auto& controls = m_box->Controls();
        const auto back = std::find_if(controls.begin(), controls.end(),
                                       [this](TGraphicControl* c) { return onBench(c, m_box); });
        setFocused(back != controls.end() ? *back : nullptr, false);
    }
    showMarks();
    // Qt tells assistive technology that the workbench has the focus only after this event; the
    // object in it is told afterwards, so that a screen reader ends up on the object.
    QTimer::singleShot(0, this, [this] {
        // Asked again when the timer fires, since the focus may have left the box by then.
        if (TGraphicControl* control = AccessibleFocus())
            AnnounceFocus(control);
    });
}

bool TKeyboard::moveFocus(bool backwards)
{
    // Front to back is the list from its end to its start.
    const auto& controls = m_box->Controls();
    const auto it = std::find(controls.begin(), controls.end(), m_focused.data());
    // No focused control, or one no longer in the list: start at the front, whichever way the key
    // points.
    if (it == controls.end()) {
        TGraphicControl* front = frontMost();
        setFocused(front, true);
        return front != nullptr;
    }
    auto index = static_cast<std::ptrdiff_t>(it - controls.begin());
    // Tab goes towards the start of the list, which is the back: of three controls with index 2
    // focused, Tab takes 1 and Shift+Tab finds nothing.
    const std::ptrdiff_t step = backwards ? 1 : -1;
    for (index += step; index >= 0 && index < std::ssize(controls); index += step) {
        if (onBench(controls[index], m_box)) {
            setFocused(controls[index], true);
            return true;
        }
    }
    return false; // past the last object: Qt takes the focus on to the window's buttons
}

void TKeyboard::setFocused(TGraphicControl* control, bool announce)
{
    // Only the focused control is listened to; without the disconnect, earlier ones would keep
    // calling focusedPlaceChanged.
    if (m_focused)
        disconnect(m_focused, &TGraphicControl::PlaceChanged, this, nullptr);
    m_focused = control;
    if (m_focused)
        connect(m_focused, &TGraphicControl::PlaceChanged, this, &TKeyboard::focusedPlaceChanged);
    showMarks();
    if (announce && control && m_box->hasFocus())
        AnnounceFocus(control);
}

void TKeyboard::focusedPlaceChanged()
{
    if (onBench(m_focused, m_box)) {
        showMarks();
        return;
    }
    // Gone from the workbench, which here means thrown away: the focus follows it to the bin.
    TGraphicControl* bin = discardPlace();
    // Not announced during a drag, since dragEnded announces the focus once the drag is over.
    setFocused(bin ? bin : frontMost(), !m_dragging);
}

TGraphicControl* TKeyboard::frontMost() const
{
    const auto& controls = m_box->Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (onBench(*it, m_box))
            return *it;
    }
    return nullptr;
}

TGraphicControl* TKeyboard::discardPlace() const
{
    const auto& controls = m_box->Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        IOperable* object = operable(*it);
        if (onBench(*it, m_box) && object && object->Discards() && placeOf(*it))
            return *it;
    }
    return nullptr;
}

void TKeyboard::press(TGraphicControl* control, TMouseButton button, QPoint at)
{
    if (control->OnMouseDown)
        Guarded([&] { control->OnMouseDown(control, button, Qt::NoModifier, at.x(), at.y()); });
}

void TKeyboard::release(TGraphicControl* control, TMouseButton button, QPoint at)
{
    if (control->OnMouseUp)
        Guarded([&] { control->OnMouseUp(control, button, Qt::NoModifier, at.x(), at.y()); });
}

void TKeyboard::handMove(int dx, int dy)
{
    if (!onBench(m_focused, m_box))
        return;
    // Each handler may destroy the control, so it is held by a QPointer and tested again before
    // the next step.
    QPointer<TGraphicControl> control = m_focused;
    IOperable* object = operable(control);
    const std::optional<QPoint> grab =
        inside(control, object ? object->HandMovePoint() : std::nullopt);
    if (!grab)
        return;
    // The pointer pressed at the grab point and moved by (dx, dy): the control follows it, so the
    // release finds the pointer at the grab point again.
    press(control, TMouseButton::mbLeft, *grab);
    // With the grab at (5, 5) and a step of (-1, 0), the move comes at (4, 5); a handler using
    // THandMove::Step then shifts the control by -1.
    if (control && control->OnMouseMove)
        Guarded(
            [&] { control->OnMouseMove(control, Qt::NoModifier, grab->x() + dx, grab->y() + dy); });
    if (control)
        release(control, TMouseButton::mbLeft, *grab);
    if (control)
        AnnounceMoved(control);
}

void TKeyboard::click()
{
    if (!onBench(m_focused, m_box))
        return;
    QPointer<TGraphicControl> control = m_focused;
    IOperable* object = operable(control);
    const std::optional<QPoint> point =
        inside(control, object ? object->ClickPoint() : std::nullopt);
    if (!point)
        return;
    press(control, TMouseButton::mbLeft, *point);
    if (control)
        release(control, TMouseButton::mbLeft, *point);
}

bool TKeyboard::pickUp()
{
    if (!onBench(m_focused, m_box) || TDragManager::Instance().InProgress())
        return false;
    TGraphicControl* control = m_focused;
    press(control, TMouseButton::mbRight, control->ClientRect().center());
    const TDragManager& drag = TDragManager::Instance();
    // The right press begins a drag only if the control's handler chooses to, and it may drag
    // another control; only a drag of this one is steered by the keyboard.
    m_dragging = drag.InProgress() && drag.Source() == control;
    m_placeControl = nullptr;
    showMarks();
    return m_dragging;
}

QPoint TKeyboard::placeCentre(TGraphicControl* control) const
{
    const std::optional<QRect> place = placeOf(control);
    const QPoint client = place ? place->center() : control->ClientRect().center();
    return control->BoundsRect().topLeft() + client;
}

void TKeyboard::nextPlace(bool forwards)
{
    TDragManager& drag = TDragManager::Instance();
    TGraphicControl* source = drag.Source();
    if (!source)
        return;
    // Front to back, and the places that throw away last: seating comes before discarding.
    std::vector<QPointer<TGraphicControl>> places;
    std::vector<QPointer<TGraphicControl>> discarding;
    const auto& controls = m_box->Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        // placeOf is empty for a control without IOperable, so the cast result below can be used
        // unchecked.
        if (*it == source || !onBench(*it, m_box) || !placeOf(*it))
            continue;
        (operable(*it)->Discards() ? discarding : places).emplace_back(*it);
    }
    places.insert(places.end(), discarding.begin(), discarding.end());
    const auto count = static_cast<std::ptrdiff_t>(places.size());
    auto current = static_cast<std::ptrdiff_t>(
        std::find(places.begin(), places.end(), m_placeControl) - places.begin());
    // With no current place, current equals count; -1 makes the first forward step land on 0,
    // while a backward step already lands on count - 1.
    if (current == count && forwards)
        current = -1;
    // The places are asked in turn, as a pointer passing over them would ask; the first that
    // takes the drag is where it stays.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // The added count keeps the index from going negative. With three places, forward from 2
        // gives 3 % 3 = 0, and backward from 0 gives (-1 + 3) % 3 = 2.
        const std::ptrdiff_t index =
            ((current + (forwards ? step : -step)) % count + count) % count;
        TGraphicControl* place = places[index];
        // A handler asked earlier in this loop may have destroyed the control.
        if (!place)
            continue;
        const bool accepted = drag.MoveOver(place, placeCentre(place));
        // A handler ended the drag, and dragEnded has already reset the marks.
        if (!drag.InProgress())
            return;
        if (accepted) {
            m_placeControl = place;
            showMarks();
            AnnounceFocus(place);
            return;
        }
    }
    // No place takes the drag, so it is carried over nothing and a target asked before gets its
    // leave.
    drag.MoveOver(nullptr, placeCentre(source));
    m_placeControl = nullptr;
    showMarks();
}

void TKeyboard::drop()
{
    // Taken down before the drop handlers run; the rest is put in order by dragEnded when Ended
    // arrives.
    m_place->Frame(QRect());
    TDragManager::Instance().DropHere();
}

void TKeyboard::discard()
{
    TGraphicControl* bin = discardPlace();
    // pickUp stands last because it starts a drag, which must not happen without a bin to carry it
    // to.
    if (!bin || bin == m_focused || !pickUp())
        return;
    // The answer can be ignored: finish asks the bin once more and drops only if it accepts.
    TDragManager::Instance().MoveOver(bin, placeCentre(bin));
    drop();
}

void TKeyboard::dragEnded()
{
    // Ended comes for mouse drags as well, which leave the keyboard's state as it is.
    if (!m_dragging)
        return;
    m_dragging = false;
    m_placeControl = nullptr;
    showMarks();
    if (TGraphicControl* control = AccessibleFocus())
        AnnounceFocus(control);
}

void TKeyboard::showMarks()
{
    // The ring needs m_dragging to be false and the place frame needs it true, so the two do not
    // show together.
    const bool ring = m_box->hasFocus() && !m_dragging && onBench(m_focused, m_box);
    m_ring->Frame(ring ? m_focused->BoundsRect() : QRect());
    std::optional<QRect> place;
    if (m_dragging && onBench(m_placeControl, m_box))
        place = placeOf(m_placeControl);
    m_place->Frame(place ? place->translated(m_placeControl->BoundsRect().topLeft()) : QRect());
}

} // namespace toolkit
