// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGestureGrab.h"

#include <QMouseEvent>
#include <QWidget>

namespace toolkit {

TGestureGrab::~TGestureGrab()
{
    if (m_grabbing)
        m_viewport.releaseMouse();
}

void TGestureGrab::Seen(const QMouseEvent& event)
{
    const bool press =
        event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (press) {
        const Qt::MouseButtons heldBefore = event.buttons() & ~event.button();
        // With left pressed elsewhere and right now pressed here, heldBefore is left and
        // m_pressedHere is empty, so the viewport grabs; had left gone down here first, nothing
        // would remain and no grab would be made.
        if (!m_grabbing && (heldBefore & ~m_pressedHere)) {
            m_viewport.grabMouse();
            m_grabbing = true;
        }
        m_pressedHere |= event.button();
    }
    // Forgets buttons that are up, even when their release never arrived here.
    m_pressedHere &= event.buttons();
    if (m_grabbing && event.buttons() == Qt::NoButton) {
        m_viewport.releaseMouse();
        m_grabbing = false;
    }
}

} // namespace toolkit
