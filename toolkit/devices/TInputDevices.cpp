// SPDX-License-Identifier: GPL-3.0-or-later
#include "TInputDevices.h"

#include "FingerJitter.h"
#include "InputOptions.h"
#include "TScrollBox.h"

#include <QEvent>
#include <QTouchEvent>
#include <QWidget>

namespace toolkit {

// Turns touch, tablet and held-press input into calls on one IMouseInput. ViewportEvent hands
// touch and tablet events to their translators, while MouseHandled feeds mouse input to the
// whiteboard hold, which exists only when the start option was set. followScreen gives touch and
// hold the same tolerance, at construction and again as a gesture begins.
TInputDevices::TInputDevices(QWidget* viewport, IMouseInput& input)
    : m_viewport(viewport), m_touch(input), m_tablet(input)
{
    viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    if (InputOptions().whiteboardHold)
        m_whiteboard = std::make_unique<TWhiteboardHold>(input);
    // Comes after the hold is made, so that it too receives its first tolerance.
    followScreen();
}

TInputDevices::~TInputDevices() = default;

void TInputDevices::AttachTo(TScrollBox& box)
{
    box.AttachInputDevice(std::make_unique<TInputDevices>(box.viewport(), box.MouseInput()));
}

const TInputDevices* TInputDevices::Of(const TScrollBox& box)
{
    for (const auto& device : box.InputDevices()) {
        // The box may hold devices of other types; the first of this type is the answer, null if
        // there is none.
        if (const auto* devices = dynamic_cast<const TInputDevices*>(device.get()))
            return devices;
    }
    return nullptr;
}

void TInputDevices::followScreen()
{
    const int tolerance = FingerJitterPixels(m_viewport->screen());
    m_touch.SetJitterTolerance(tolerance);
    if (m_whiteboard)
        m_whiteboard->SetJitterTolerance(tolerance);
}

bool TInputDevices::ViewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        // The window may have moved to another screen since the last touch.
        followScreen();
        [[fallthrough]];
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_touch.HandleTouch(*static_cast<QTouchEvent*>(event));
        event->accept();
        return true;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        m_tablet.HandleTablet(*event);
        event->accept();
        return true;
    default:
        return false;
    }
}

void TInputDevices::MouseHandled(const TMouseInput& input, bool onControl)
{
    if (!m_whiteboard)
        return;
    switch (input.Action) {
    case TMouseAction::maPress:
    case TMouseAction::maDoubleClick:
        // A double click is passed on as a press, and the tolerance is refreshed first so that the
        // hold is measured by the current screen.
        followScreen();
        m_whiteboard->Pressed(input.Button, input.Shift, input.Point, onControl);
        break;
    case TMouseAction::maMove:
        m_whiteboard->Moved(input.Shift, input.Point);
        break;
    case TMouseAction::maRelease:
        m_whiteboard->Released(input.Button);
        break;
    }
}

} // namespace toolkit
