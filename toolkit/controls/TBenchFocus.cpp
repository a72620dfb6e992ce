// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBenchFocus.h"

#include "Announcements.h"
#include "TDropPlaces.h"
#include "TGraphicControl.h"
#include "TOverlayFrame.h"
#include "TScrollBox.h"

#include <QFocusEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace toolkit {

TBenchFocus::TBenchFocus(TScrollBox* box)
    : QObject(box), m_box(box),
      m_ring(new TOverlayFrame(box->viewport(), TOverlayFrame::Look::Ring)),
      m_place(new TOverlayFrame(box->viewport(), TOverlayFrame::Look::Dots))
{
    box->setFocusPolicy(Qt::TabFocus);
    // The filter lets this object see the workbench's focus events; it returns false for each of
    // them, so the workbench still handles them itself.
    box->installEventFilter(this);
    // Controls are placed in viewport pixels, so scrolling shifts them and the marks must be
    // worked out again.
    connect(box->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TBenchFocus::showMarks);
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, &TBenchFocus::showMarks);
}

TBenchFocus* TBenchFocus::Of(const TScrollBox* box)
{
    // This relies on the constructor making the workbench the parent; the empty name matches a
    // child of any name.
    return box ? box->findChild<TBenchFocus*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TGraphicControl* TBenchFocus::AccessibleFocus() const
{
    if (!m_box->hasFocus())
        return nullptr;
    if (m_dragging && m_placeControl)
        return m_placeControl;
    return m_box->Shows(m_focused) ? m_focused.data() : nullptr;
}

bool TBenchFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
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

void TBenchFocus::focusIn(Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason || !m_box->Shows(m_focused))
        setFocused(frontMost(), false);
    else if (reason == Qt::BacktabFocusReason)
        setFocused(backMost(), false);
    showMarks();
    // Qt tells assistive technology that the workbench has the focus only after this event; the
    // object in it is told afterwards, so that a screen reader ends up on the object.
    QTimer::singleShot(0, this, [this] {
        // The focus is looked up when the timer fires, not before, so a focus that has moved on or
        // left meanwhile is told correctly or not at all. This is also why focusIn passes false
        // for announce.
        if (TGraphicControl* control = AccessibleFocus())
            AnnounceFocus(control);
    });
}

bool TBenchFocus::Next(bool backwards)
{
    // Front to back is the list from its end to its start.
    const auto& controls = m_box->Controls();
    const auto it = std::find(controls.begin(), controls.end(), m_focused.data());
    // The focused control is unset or no longer on the list, so there is no position to step from.
    if (it == controls.end()) {
        TGraphicControl* front = frontMost();
        setFocused(front, true);
        return front != nullptr;
    }
    auto index = static_cast<std::ptrdiff_t>(it - controls.begin());
    const std::ptrdiff_t step = backwards ? 1 : -1;
    // The index is signed so that stepping below 0 ends the loop. With A, B, C listed and C in
    // front, going on from C steps from 2 to 1, which is B; going backwards reaches 3 and returns
    // false, leaving the focus on C.
    for (index += step; index >= 0 && index < std::ssize(controls); index += step) {
        if (m_box->Shows(controls[index])) {
            setFocused(controls[index], true);
            return true;
        }
    }
    return false;
}

void TBenchFocus::setFocused(TGraphicControl* control, bool announce)
{
    // The old connection goes first, so that only one control is followed and focusing the same
    // control again does not connect it twice.
    if (m_focused)
        disconnect(m_focused, &TGraphicControl::PlaceChanged, this, nullptr);
    m_focused = control;
    if (m_focused)
        connect(m_focused, &TGraphicControl::PlaceChanged, this, &TBenchFocus::focusedPlaceChanged);
    showMarks();
    if (announce && control && m_box->hasFocus())
        AnnounceFocus(control);
}

void TBenchFocus::focusedPlaceChanged()
{
    if (m_box->Shows(m_focused)) {
        showMarks();
        return;
    }
    // Gone from the workbench, which here means thrown away: the focus follows it to the bin.
    TGraphicControl* bin = TDropPlaces(*m_box).DiscardPlace();
    // During a drag the new focus is not announced here; SetDragging tells it when the drag ends.
    setFocused(bin ? bin : frontMost(), !m_dragging);
}

TGraphicControl* TBenchFocus::frontMost() const
{
    // The list runs back to front, so the search from its end finds the front-most control.
    const auto& controls = m_box->Controls();
    const auto it = std::find_if(controls.rbegin(), controls.rend(),
                                 [this](TGraphicControl* c) { return m_box->Shows(c); });
    return it != controls.rend() ? *it : nullptr;
}

TGraphicControl* TBenchFocus::backMost() const
{
    const auto& controls = m_box->Controls();
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [this](TGraphicControl* c) { return m_box->Shows(c); });
    return it != controls.end() ? *it : nullptr;
}

void TBenchFocus::SetDragging(bool dragging)
{
    // Worked out before the flag is overwritten, so that a call with false while no drag is under
    // way announces nothing.
    const bool ended = m_dragging && !dragging;
    m_dragging = dragging;
    // The place must be cleared before AccessibleFocus is asked below.
    m_placeControl = nullptr;
    showMarks();
    if (ended) {
        if (TGraphicControl* control = AccessibleFocus())
            AnnounceFocus(control);
    }
}

void TBenchFocus::SetDragPlace(TGraphicControl* place)
{
    m_placeControl = place;
    showMarks();
    if (place)
        AnnounceFocus(place);
}

// Both marks are derived afresh from the current state, so this may be called after any change.
// They exclude each other: the ring needs no drag under way, the dots need one.
void TBenchFocus::showMarks()
{
    const bool ring = m_box->hasFocus() && !m_dragging && m_box->Shows(m_focused);
    m_ring->Frame(ring ? m_focused->BoundsRect() : QRect());
    std::optional<QRect> place;
    if (m_dragging && m_box->Shows(m_placeControl))
        place = TDropPlaces::PlaceOf(m_placeControl);
    // The place is in the control's client pixels and is moved into the viewport's: a place at (5,
    // 5) in a control at (100, 40) is framed at (105, 45).
    m_place->Frame(place ? place->translated(m_placeControl->BoundsRect().topLeft()) : QRect());
}

} // namespace toolkit
