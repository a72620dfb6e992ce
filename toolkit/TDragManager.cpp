/*
 * Carries one drag at a time from Begin to finish as a small state machine: no source means idle,
 * a source with m_active false means pending, and with m_active true the targets are being asked.
 * Pointer moves and MoveOver both end in moveTo, which sends leave, enter and move questions
 * through ask. Drop, DropHere and Cancel share finish, which clears the state before it calls the
 * drop and end handlers. Handlers can end the drag themselves, so moveTo checks for that after
 * each question.
 */
#include "TDragManager.h"

#include "Services.h"
#include "TGraphicControl.h"
#include "TScrollBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>
#include <cstdlib>

namespace toolkit {

TDragManager& TDragManager::Instance()
{
    static TDragManager* manager = new TDragManager; // lives as long as the program
    return *manager;
}

QPoint TargetClientPoint(QObject* target, const QPoint& globalPos)
{
    if (auto* control = qobject_cast<TGraphicControl*>(target)) {
        if (!control->Parent())
            return {};
        // BoundsRect is relative to the viewport, so a control at (100, 50) turns viewport point
        // (110, 55) into client point (10, 5).
        return control->Parent()->viewport()->mapFromGlobal(globalPos) -
               control->BoundsRect().topLeft();
    }
    if (auto* box = qobject_cast<TScrollBox*>(target))
        return box->viewport()->mapFromGlobal(globalPos);
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->mapFromGlobal(globalPos);
    return {};
}

void TDragManager::Begin(TGraphicControl* source, bool immediate, int threshold)
{
    if (InProgress() || !source || !source->Parent())
        return;
    m_source = source;
    m_target = nullptr;
    m_active = false;
    m_threshold = threshold;
    m_start = source->Parent()->PointerPosition();
    m_last = m_start;
    QToolTip::hideText();
    // Watches the events of the whole application, so Esc and loss of activation are seen
    // whichever widget gets them; reset takes the filter off.
    qApp->installEventFilter(this);
    if (immediate) {
        m_active = true;
        MouseMove(m_start);
    }
}

void TDragManager::MouseMove(const QPoint& globalPos)
{
    if (!InProgress())
        return;
    if (!m_active) {
        const QPoint moved = globalPos - m_start;
        // Either axis alone is enough: with a threshold of 5, a move of (4, 4) stays pending and
        // (5, 0) activates the drag.
        if (std::abs(moved.x()) < m_threshold && std::abs(moved.y()) < m_threshold) {
            m_last = globalPos;
            return;
        }
        m_active = true;
    }
    moveTo(findTarget(globalPos), globalPos);
}

bool TDragManager::MoveOver(QObject* target, const QPoint& globalPos)
{
    if (!InProgress())
        return false;
    m_active = true;
    return moveTo(target, globalPos);
}

bool TDragManager::moveTo(QObject* target, const QPoint& globalPos)
{
    if (target != m_target) {
        // The old target is told the last point handled, the new one the current point.
        if (m_target)
            ask(m_target, TDragState::dsDragLeave, m_last);
        if (!InProgress())
            return false;
        m_target = target;
        if (m_target)
            ask(m_target, TDragState::dsDragEnter, globalPos);
        if (!InProgress())
            return false;
    }
    const bool accepted = m_target && ask(m_target, TDragState::dsDragMove, globalPos);
    // A handler that ended the drag has gone through reset already; setting the cursor now would
    // leave an override behind with no drag.
    if (!InProgress())
        return false;
    showCursor(accepted);
    m_last = globalPos;
    return accepted;
}

void TDragManager::Drop(const QPoint& globalPos)
{
    if (!InProgress())
        return;
    // A release away from the last handled point counts as a move first, so the target and, for a
    // pending drag, the threshold are settled at the release point.
    if (globalPos != m_last)
        MouseMove(globalPos);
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

void TDragManager::finish(bool drop)
{
    if (!InProgress())
        return;
    // Copies, because reset clears the members; as QPointers they turn null when a handler
    // destroys the object.
    QPointer<TGraphicControl> source = m_source;
    QPointer<QObject> target = m_target;
    const bool active = m_active;
    const QPoint last = m_last;
    // The last question is asked while the drag still holds the mouse.
    const bool accepted = active && target && ask(target, TDragState::dsDragLeave, last);
    // Cleared before the drop and end handlers run, so that they find no drag in progress.
    reset();

    // A cancelled, pending or refused drag has no drop target; the source still gets OnEndDrag,
    // with a null target and point (0, 0).
    QObject* dropTarget = (drop && active && accepted) ? target.data() : nullptr;
    const QPoint client = dropTarget ? TargetClientPoint(dropTarget, last) : QPoint();
    if (dropTarget) {
        if (auto* control = qobject_cast<TGraphicControl*>(dropTarget)) {
            if (control->OnDragDrop)
                Guarded([&] { control->OnDragDrop(control, source, client.x(), client.y()); });
        } else if (auto* box = qobject_cast<TScrollBox*>(dropTarget)) {
            if (box->OnDragDrop)
                Guarded([&] { box->OnDragDrop(box, source, client.x(), client.y()); });
        }
    }
    // The source may destroy itself here; nothing touches it afterwards.
    if (source && source->OnEndDrag) {
        QObject* reportedTarget = dropTarget && target ? target.data() : nullptr;
        TGraphicControl* endingSource = source;
        Guarded(
            [&] { endingSource->OnEndDrag(endingSource, reportedTarget, client.x(), client.y()); });
    }
    emit Ended();
}

void TDragManager::reset()
{
    m_source = nullptr;
    m_target = nullptr;
    m_active = false;
    qApp->removeEventFilter(this);
    if (m_cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}

void TDragManager::Forget(QObject* object)
{
    if (!object)
        return;
    // A vanished source ends the drag without OnEndDrag, while a vanished target only leaves the
    // drag over nothing until the next move.
    if (object == m_source.data()) {
        reset();
        emit Ended();
    }
    else if (object == m_target.data())
        m_target = nullptr;
}

void TDragManager::showCursor(bool accepted)
{
    const QCursor cursor(QtCursorShape(accepted ? crDrag : crNoDrop));
    // Override cursors stack up in Qt, so one is pushed per drag and then only changed; reset pops
    // it once.
    if (m_cursorOverridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        m_cursorOverridden = true;
    }
}

bool TDragManager::ask(QObject* target, TDragState state, const QPoint& globalPos)
{
    const QPoint client = TargetClientPoint(target, globalPos);
    TGraphicControl* source = m_source;
    // As in the class library, a handler starts from "accept" and must refuse explicitly.
    bool accept = true;
    if (auto* control = qobject_cast<TGraphicControl*>(target)) {
        // Without a handler the answer is no; the accept default counts only where a handler
        // exists.
        if (!control->OnDragOver || control->Destroying())
            return false;
        Guarded(
            [&] { control->OnDragOver(control, source, client.x(), client.y(), state, accept); });
        return accept;
    }
    if (auto* box = qobject_cast<TScrollBox*>(target)) {
        if (!box->OnDragOver)
            return false;
        Guarded([&] { box->OnDragOver(box, source, client.x(), client.y(), state, accept); });
        return accept;
    }
    return false;
}

QObject* TDragManager::findTarget(const QPoint& globalPos) const
{
    QWidget* widget = QApplication::widgetAt(globalPos);
    if (!widget)
        return nullptr;
    const Qt::WindowType kind = widget->window()->windowType();
    if (kind == Qt::ToolTip || kind == Qt::Popup)
        return nullptr;
    for (QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        auto* box = qobject_cast<TScrollBox*>(ancestor);
        if (!box)
            continue;
        const QPoint point = box->viewport()->mapFromGlobal(globalPos);
        // Over a scroll bar or the frame the point lies outside the viewport, so the box itself is
        // the target.
        if (box->viewport()->rect().contains(point)) {
            if (TGraphicControl* control = box->ControlAt(point))
                return control;
        }
        return box;
    }
    // Outside any box the plain widget becomes the target, and ask refuses for it.
    return widget;
}

bool TDragManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && InProgress()) {
            Cancel();
            return true;
        }
        break;
    case QEvent::WindowDeactivate:
        // Another window took the mouse.
        if (InProgress() && m_source && m_source->Parent() &&
            watched == m_source->Parent()->window())
            Cancel();
        break;
    case QEvent::ApplicationDeactivate:
        Cancel();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
