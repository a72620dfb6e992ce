// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QMouseEvent;
class QWidget;

namespace toolkit {

/// @brief Keeps the rest of a gesture on the workbench's viewport when the widget its first
/// press went to is gone (the workbench that a clean replaced while a button was held).
///
/// Qt sends every event of a gesture to the widget that its first press went to. Once that widget
/// is destroyed, Qt still gives a later press to whatever lies under the pointer, but drops every
/// release and every move with a button held until all buttons are up: a control that such a left
/// press captured would hold the mouse with the button long released. A press that arrives with a
/// button held that this viewport never saw go down is one of these; from it on, the viewport
/// takes the mouse itself until every button is up.
class TGestureGrab
{
public:
    explicit TGestureGrab(QWidget& viewport) : m_viewport(viewport) {}
    ~TGestureGrab();
    Q_DISABLE_COPY(TGestureGrab)

    /// Called with each mouse event the viewport receives, before it is routed.
    void Seen(const QMouseEvent& event);

private:
    QWidget& m_viewport;
    Qt::MouseButtons m_pressedHere;
    bool m_grabbing = false;
};

} // namespace toolkit
