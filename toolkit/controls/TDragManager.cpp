// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDragManager.h"

#include "ISurface.h"
#include "Services.h"
#include "TGraphicControl.h"
#include "TPointerFeedback.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>
#include <cstdlib>

namespace toolkit {

namespace {

/// A point of the source's window in the client pixels of a drag target, found through the
/// widgets' own geometry.
QPoint clientPoint(const QWidget* window, QObject* target, const QPoint& windowPoint)
{
    // For a control, the widget is its surface's viewport and the corner is the control's top left
    // there, which the last line subtracts. With the pointer at (50, 45) of the viewport and the
    // control at (40, 30), the result is (10, 15).
    const QWidget* widget = nullptr;
    QPoint corner;
    if (auto* control = qobject_cast<TGraphicControl*>(target)) {
        if (control->Parent()) {
            widget = control->Parent()->Viewport();
            corner = control->BoundsRect().topLeft();
        }
    } else if (auto* surface = dynamic_cast<ISurface*>(target)) {
        widget = surface->Viewport();
    } else {
        widget = qobject_cast<QWidget*>(target);
    }
    // mapFrom needs the window to be the widget itself or an ancestor of it. Any other target, or
    // a window or widget that is gone, yields the point (0, 0).
    if (!window || !widget || (widget != window && !window->isAncestorOf(widget)))
        return {};
    return widget->mapFrom(window, windowPoint) - corner;
}

} // namespace

TDragManager& TDragManager::Instance()
{
    static TDragManager* manager = new TDragManager; // lives as long as the program
    return *manager;
}

// Setting m_source is what makes InProgress() true, so a second call during a drag leaves the
// running one untouched. The viewport must be stored before inWindow() is used, because that maps
// through it.
void TDragManager::Begin(TGraphicControl* source, const QPoint& at, bool immediate, int threshold)
{
    if (InProgress() || !source || !source->Parent())
        return;
    m_source = source;
    m_viewport = source->Parent()->Viewport();
    m_target = nullptr;
    m_active = false;
    m_threshold = threshold;
    m_start = inWindow(at);
    m_last = m_start;
    QToolTip::hideText();
    // A filter on the application sees key and deactivation events whichever object they are sent
    // to; reset() removes it again.
    qApp->installEventFilter(this);
    if (immediate) {
        m_active = true;
        // An immediate drag asks its first target here, so drag-over handlers may run before Begin
        // returns.
        moveTo(m_start);
    }
}

QWidget* TDragManager::sourceWindow() const
{
    return m_viewport ? m_viewport->window() : nullptr;
}

QPoint TDragManager::inWindow(const QPoint& at) const
{
    return m_viewport ? m_viewport->mapTo(m_viewport->window(), at) : at;
}

void TDragManager::MouseMove(const QPoint& at)
{
    if (InProgress())
        moveTo(inWindow(at));
}

// While the drag is pending, both axes must stay below the threshold: with a threshold of 5, a
// move by (4, -4) keeps waiting and one by (5, 0) starts the drag. Once active it stays so, even
// if the pointer returns to its start.
void TDragManager::moveTo(const QPoint& windowPoint)
{
    if (!m_active) {
        const QPoint moved = windowPoint - m_start;
        if (std::abs(moved.x()) < m_threshold && std::abs(moved.y()) < m_threshold) {
            m_last = windowPoint;
            return;
        }
        m_active = true;
    }
    carryTo(findTarget(windowPoint), windowPoint);
}

bool TDragManager::MoveOver(QObject* target, const QPoint& at)
{
    if (!InProgress())
        return false;
    m_active = true;
    return carryTo(target, inWindow(at));
}

// A change of target asks the old one with dsDragLeave at the last point, then the new one with
// dsDragEnter. Those two answers are ignored; the dsDragMove that follows decides the cursor and
// the result. Each question runs a handler that may end the drag, so InProgress() is tested after
// each before any state is written.
bool TDragManager::carryTo(QObject* target, const QPoint& windowPoint)
{
    if (target != m_target) {
        if (m_target)
            ask(m_target, TDragState::dsDragLeave, m_last);
        if (!InProgress())
            return false;
        m_target = target;
        if (m_target)
            ask(m_target, TDragState::dsDragEnter, windowPoint);
        if (!InProgress())
            return false;
    }
    // m_target is read again instead of the parameter, since the handler for dsDragEnter may have
    // destroyed the target and emptied the pointer.
    const bool accepted = m_target && ask(m_target, TDragState::dsDragMove, windowPoint);
    if (!InProgress())
        return false;
    showCursor(accepted);
    m_last = windowPoint;
    return accepted;
}

void TDragManager::Drop(const QPoint& at)
{
    if (!InProgress())
        return;
    const QPoint windowPoint = inWindow(at);
    // An unchanged point needs no new search, which also keeps a target that MoveOver() chose. A
    // changed one goes through moveTo(), so a release can itself cross the threshold and activate
    // a pending drag.
    if (windowPoint != m_last)
        moveTo(windowPoint);
    finish(true);
}

void TDragManager::Cancel()
{
    finish(false);
}

void TDragManager::DropHere()
{
    finish(true);
}

// Shared end of Drop(), DropHere() and Cancel(). A second call after the drag has ended returns at
// once.
void TDragManager::finish(bool drop)
{
    if (!InProgress())
        return;
    // reset() clears the members, so what the handlers below need is copied first. The guarded
    // pointers turn null if a handler deletes the object.
    QPointer<TGraphicControl> source = m_source;
    QPointer<QObject> target = m_target;
    const QPointer<QWidget> window = sourceWindow();
    const bool active = m_active;
    const QPoint last = m_last;
    // The last question is asked while the drag still holds the mouse.
    const bool accepted = active && target && ask(target, TDragState::dsDragLeave, last);
    // The state is cleared before the drop handlers run, so they see no drag in progress and may
    // begin a new one.
    reset();

    // The answer to the closing dsDragLeave decides the drop, not that of the last move. A
    // cancelled, pending or refused drag has no drop target, and OnEndDrag then gets null and (0,
    // 0).
    QObject* dropTarget = (drop && active && accepted) ? target.data() : nullptr;
    const QPoint client = dropTarget ? clientPoint(window, dropTarget, last) : QPoint();
    if (auto* control = qobject_cast<TGraphicControl*>(dropTarget); control && control->OnDragDrop)
        Guarded([&] { control->OnDragDrop(control, source, client.x(), client.y()); });
    // The source may destroy itself here; nothing touches it afterwards.
    if (source && source->OnEndDrag) {
        // OnDragDrop may have destroyed the target. The raw dropTarget would not show that, so the
        // guarded pointer is tested again.
        QObject* reportedTarget = dropTarget && target ? target.data() : nullptr;
        TGraphicControl* endingSource = source;
        Guarded(
            [&] { endingSource->OnEndDrag(endingSource, reportedTarget, client.x(), client.y()); });
    }
    emit Ended();
}

// Emits nothing itself; finish() and Forget() send Ended afterwards.
void TDragManager::reset()
{
    m_source = nullptr;
    m_target = nullptr;
    m_viewport = nullptr;
    m_active = false;
    qApp->removeEventFilter(this);
    if (m_cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}

void TDragManager::Forget(QObject* object)
{
    // Without this test a null object would equal an empty m_source, and Ended would be emitted
    // with no drag running.
    if (!object)
        return;
    // A vanished source gets no dsDragLeave question and no OnEndDrag. A vanished target only
    // leaves the drag over nothing until the next move.
    if (object == m_source.data()) {
        reset();
        emit Ended();
    } else if (object == m_target.data())
        m_target = nullptr;
}

void TDragManager::showCursor(bool accepted)
{
    const QCursor cursor(QtCursorShape(accepted ? crDrag : crNoDrop));
    // Override cursors form a stack. Only the first call pushes one and later calls replace it, so
    // the single restore in reset() is enough.
    if (m_cursorOverridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        m_cursorOverridden = true;
    }
}

bool TDragManager::ask(QObject* target, TDragState state, const QPoint& windowPoint)
{
    const QPoint client = clientPoint(sourceWindow(), target, windowPoint);
    TGraphicControl* source = m_source;
    // Only controls take drops: the workbench and the rest of the window have no drag-over handler,
    // and refuse. As in the class library, a handler starts from "accept" and must refuse
    // explicitly.
    auto* control = qobject_cast<TGraphicControl*>(target);
    // A control that has called Free() is refused even if it still has a handler.
    if (!control || !control->OnDragOver || control->Destroying())
        return false;
    bool accept = true;
    Guarded([&] { control->OnDragOver(control, source, client.x(), client.y(), state, accept); });
    return accept;
}

QObject* TDragManager::findTarget(const QPoint& windowPoint) const
{
    // The window control under the pointer, found in the window's own pixels; outside the window
    // there is none.
    QWidget* window = sourceWindow();
    if (!window || !window->rect().contains(windowPoint))
        return nullptr;
    QWidget* widget = window->childAt(windowPoint);
    if (!widget)
        widget = window;
    // Climbs from the innermost widget to the nearest surface. A control there wins; otherwise the
    // surface itself is the target, also when the point lies outside its viewport. Surfaces
    // further out are not tried.
    for (QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        auto* surface = dynamic_cast<ISurface*>(ancestor);
        if (!surface)
            continue;
        const QPoint point = surface->Viewport()->mapFrom(window, windowPoint);
        if (surface->Viewport()->rect().contains(point)) {
            if (TGraphicControl* control = surface->ControlAt(point))
                return control;
        }
        return ancestor;
    }
    return widget;
}

bool TDragManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && InProgress()) {
            Cancel();
            // Consumes the key, so that the focused widget does not also act on the Esc that ended
            // the drag.
            return true;
        }
        break;
    case QEvent::WindowDeactivate:
        // Another window took the mouse.
        if (InProgress() && watched == sourceWindow())
            Cancel();
        break;
    case QEvent::ApplicationDeactivate:
        // Needs no test for a running drag, because finish() makes it.
        Cancel();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
