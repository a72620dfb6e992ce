// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNameSpeaker.h"

#include "TGraphicControl.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

namespace toolkit {

namespace {

/// Rooms and windows have names too, but a pupil reaching them has reached nothing in them.
bool container(const QAccessibleInterface* thing)
{
    switch (thing->role()) {
    case QAccessible::Grouping:
    case QAccessible::Client:
    case QAccessible::Window:
    case QAccessible::Pane:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

/// A thing's name, its widget's own accessible name first: a choice box's accessible object
/// gives its current choice for a name.
QString nameOf(QAccessibleInterface* thing)
{
    const auto* widget = qobject_cast<const QWidget*>(thing->object());
    return widget && !widget->accessibleName().isEmpty() ? widget->accessibleName()
                                                         : thing->text(QAccessible::Name);
}

/// The named thing under @p globalPos in @p widget or its parents, as a screen reader finds it:
/// an object on the bench through the bench's own accessible children.
QAccessibleInterface* namedAt(QWidget* widget, QPoint globalPos)
{
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QAccessibleInterface* thing = QAccessible::queryAccessibleInterface(w);
        if (!thing)
            continue;
        if (QAccessibleInterface* child = thing->childAt(globalPos.x(), globalPos.y());
            child && !container(child) && !nameOf(child).isEmpty())
            return child;
        if (!container(thing) && !nameOf(thing).isEmpty())
            return thing;
    }
    return nullptr;
}

/// A field says what it holds after its label.
QString nameAndValue(QAccessibleInterface* thing)
{
    const QString name = nameOf(thing);
    const QString value = thing->text(QAccessible::Value);
    if (value.isEmpty() || value == name)
        return name;
    return QStringLiteral("%1, %2").arg(name, value);
}

bool fromFinger(const QMouseEvent* event)
{
    return event->source() != Qt::MouseEventNotSynthesized ||
           event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

TNameSpeaker::TNameSpeaker(TSay say, QObject* parent) : QObject(parent), m_say(std::move(say))
{
    qApp->installEventFilter(this);
    AddAnnouncer(this);
}

TNameSpeaker::~TNameSpeaker()
{
    RemoveAnnouncer(this);
}

bool TNameSpeaker::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: // the pointer rests
        reached(widget, static_cast<QHelpEvent*>(event)->globalPos(), true);
        break;
    case QEvent::MouseMove:
        // Moving on to something else is leaving what was said: coming back says it again. A
        // widget's Leave tells that; an object on the bench has none. Nothing said, nothing to
        // leave: most moves cost no look-up.
        if (m_pointed && !m_pointed->isWidgetType())
            reached(widget, static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), false);
        break;
    case QEvent::MouseButtonPress:
        if (fromFinger(static_cast<QMouseEvent*>(event)))
            reached(widget, static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), true);
        break;
    case QEvent::TouchBegin:
        if (const auto* touch = static_cast<QTouchEvent*>(event); !touch->points().isEmpty())
            reached(widget, touch->points().first().globalPosition().toPoint(), true);
        break;
    case QEvent::Leave:
        if (m_pointed && (m_pointed == widget || m_pointed->parent() == widget))
            m_pointed = nullptr;
        break;
    case QEvent::FocusIn:
        // A window made active again, or a menu closed, gives the focus back: no one moved it.
        if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            focused(widget);
        break;
    default:
        break;
    }
    return false;
}

void TNameSpeaker::reached(QWidget* widget, QPoint globalPos, bool sayNow)
{
    QAccessibleInterface* thing = namedAt(widget, globalPos);
    QObject* object = thing ? thing->object() : nullptr;
    if (!sayNow) {
        if (object != m_pointed)
            m_pointed = nullptr;
        return;
    }
    if (!object || object == m_pointed)
        return;
    m_pointed = object;
    m_say(nameOf(thing));
}

void TNameSpeaker::focused(QWidget* widget)
{
    QAccessibleInterface* thing = QAccessible::queryAccessibleInterface(widget);
    // The bench tells of its own focus, object by object.
    if (!thing || container(thing) || nameOf(thing).isEmpty() || widget == m_focused)
        return;
    m_focused = widget;
    m_say(nameAndValue(thing));
}

void TNameSpeaker::Focused(TGraphicControl* control)
{
    if (control == m_focused || control->Hint().isEmpty())
        return;
    m_focused = control;
    m_say(control->Hint());
}

} // namespace toolkit
