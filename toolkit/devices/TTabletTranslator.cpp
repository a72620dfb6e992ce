// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTabletTranslator.h"

#include "IMouseInput.h"

#include <QTabletEvent>

namespace toolkit {

void TTabletTranslator::HandleTablet(const QEvent& tabletEvent)
{
    const auto& event = static_cast<const QTabletEvent&>(tabletEvent);
    // Rubbing out is not a gesture of the experiment.
    if (event.pointerType() == QPointingDevice::PointerType::Eraser)
        return;
    const QPoint point = event.position().toPoint();
    const TShiftState shift = event.modifiers();
    const Qt::MouseButtons held = event.buttons();
    // Drivers report the side switches as the middle or the right button, or beyond.
    const bool left = held & Qt::LeftButton;
    const bool right = held & ~Qt::MouseButtons(Qt::LeftButton);

    const bool changed = left != m_left || right != m_right;
    if (m_left && !left) {
        m_left = false;
        m_input.Release(TMouseButton::mbLeft, shift, point, false);
    }
    if (m_right && !right) {
        m_right = false;
        m_input.Release(TMouseButton::mbRight, shift, point, m_left);
    }
    if (!m_right && right) {
        m_right = true;
        m_input.Press(TMouseButton::mbRight, shift, point, m_left);
    }
    if (!m_left && left) {
        m_left = true;
        m_input.Press(TMouseButton::mbLeft, shift, point, true);
    }
    if (!changed && event.type() == QEvent::TabletMove)
        m_input.Move(shift, point, m_left);
}

} // namespace toolkit
