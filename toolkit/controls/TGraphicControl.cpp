// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGraphicControl.h"

#include "Announcements.h"
#include "ISurface.h"
#include "Language.h"

#include <QEvent>

namespace toolkit {

TGraphicControl::TGraphicControl(QObject* owner) : QObject(owner) {}

// The destructor itself neither announces nor emits PlaceChanged; leaving through
// SetParent(nullptr) does both.
TGraphicControl::~TGraphicControl()
{
    // The surface also ends a drag that this control is part of.
    if (m_parent)
        m_parent->RemoveControl(this);
}

void TGraphicControl::SetParent(ISurface* parent)
{
    // Setting the same surface again keeps the stacking place and announces nothing.
    if (parent == m_parent)
        return;
    if (m_parent) {
        // The removal is announced while m_parent still names the old surface, the addition only
        // after the new one has the control.
        AnnounceRemoved(this);
        m_parent->RemoveControl(this);
    }
    m_parent = parent;
    if (m_parent) {
        m_parent->InsertControl(this);
        AnnounceAdded(this);
    }
    emit PlaceChanged();
}

void TGraphicControl::SetBounds(int left, int top, int width, int height)
{
    const QRect old = m_bounds;
    m_bounds = QRect(left, top, width, height);
    if (old == m_bounds)
        return;
    // m_bounds is already the new rectangle here, so the old one is passed along for the surface
    // to know the area left behind.
    if (m_parent)
        m_parent->ControlMoved(this, old);
    emit PlaceChanged();
}

void TGraphicControl::SetHint(const QString& hint)
{
    m_hint = hint;
    // Without a source text, a later language change leaves this hint as it was given.
    m_hintContext = nullptr;
    m_hintSource = nullptr;
}

void TGraphicControl::SetHintText(const char* context, const char* source)
{
    m_hint = Tr(context, source);
    m_hintContext = context;
    m_hintSource = source;
}

bool TGraphicControl::event(QEvent* event)
{
    // Sent by the workbench's widgets to their children when the program's language changes.
    if (event->type() == QEvent::LanguageChange) {
        if (m_hintSource) {
            m_hint = Tr(m_hintContext, m_hintSource);
            AnnounceRenamed(this);
        }
        // What the control says of its state is worded in the language too.
        AnnounceStateChange(this);
    }
    return QObject::event(event);
}

void TGraphicControl::SetVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    if (m_parent)
        m_parent->ControlShownOrHidden(this);
    emit PlaceChanged();
}

void TGraphicControl::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    if (m_parent)
        m_parent->ControlCursorChanged();
}

void TGraphicControl::BringToFront()
{
    if (m_parent)
        m_parent->MoveToFront(this);
}

void TGraphicControl::SendToBack()
{
    if (m_parent)
        m_parent->MoveToBack(this);
}

void TGraphicControl::BeginDrag(bool immediate, int threshold)
{
    if (!m_parent)
        return;
    // A negative threshold, such as the default -1, becomes DefaultDragThreshold; 0 is passed on
    // as 0.
    m_parent->BeginDrag(this, immediate, threshold < 0 ? DefaultDragThreshold : threshold);
}

void TGraphicControl::Invalidate()
{
    if (m_parent)
        m_parent->InvalidateRect(m_bounds);
}

void TGraphicControl::Repaint()
{
    if (m_parent)
        m_parent->RepaintNow(m_bounds);
}

std::intptr_t TGraphicControl::Perform(unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    // Result starts at 0, so a message that no handler answers returns 0.
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TGraphicControl::WndProc(TMessage& message)
{
    if (message.Msg == WM_USER)
        WMUser(message);
}

void TGraphicControl::DrawDirect(const QRect& area, bool opaque,
                                 std::function<void(QPainter&)> drawing)
{
    // A hidden control's direct drawing is dropped here, while a focus frame is handed on whatever
    // the visibility.
    if (m_parent && m_visible)
        m_parent->DrawDirect(this, area, opaque, std::move(drawing));
}

void TGraphicControl::ToggleFocusFrame(const QRect& rect)
{
    if (m_parent)
        m_parent->ToggleFocusFrame(this, rect);
}

void TGraphicControl::Free()
{
    if (m_destroying)
        return;
    // Set before SetParent, whose PlaceChanged may reach a handler that calls Free again; that
    // call then returns at once. SetParent also clears m_parent, so the destructor, run later from
    // the event loop, does not remove the control a second time.
    m_destroying = true;
    SetParent(nullptr);
    deleteLater();
}

} // namespace toolkit
