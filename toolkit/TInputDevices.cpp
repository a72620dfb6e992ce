/*
 * Sorts a viewport's input among its handlers: touch events go to m_touch, tablet events to
 * m_tablet, and mouse events reported by the caller to the optional m_whiteboard. The handlers are
 * all given the same IMouseInput. The jitter tolerance depends on the screen and is refreshed at
 * the start of a touch or, with a whiteboard, of a mouse press.
 */
#include "TInputDevices.h"

#include "FingerJitter.h"
#include "InputOptions.h"

#include <QEvent>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWidget>

namespace toolkit {

TInputDevices::TInputDevices(QWidget* viewport, IMouseInput& input)
    : m_viewport(viewport), m_touch(input), m_tablet(input)
{
    viewport->setAttribute(Qt::WA_AcceptTouchEvents);
    // Stays null when the option is off, which is why the mouse methods test it first.
    if (InputOptions().whiteboardHold)
        m_whiteboard = std::make_unique<TWhiteboardHold>(input);
    followScreen();
}

TInputDevices::~TInputDevices() = default;

void TInputDevices::followScreen()
{
    const int tolerance = FingerJitterPixels(m_viewport->screen());
    m_touch.SetJitterTolerance(tolerance);
    if (m_whiteboard)
        m_whiteboard->SetJitterTolerance(tolerance);
}

bool TInputDevices::HandleViewportEvent(QEvent* event)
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
        // Accepting the touch begin makes Qt send the rest of that touch here and keeps it from
        // synthesising mouse events.
        event->accept();
        return true;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        m_tablet.HandleTablet(*static_cast<QTabletEvent*>(event));
        event->accept();
        return true;
    default:
        return false;
    }
}

void TInputDevices::MousePressed(TMouseButton button, TShiftState shift, QPoint point,
                                 bool onControl)
{
    if (m_whiteboard) {
        followScreen();
        m_whiteboard->Pressed(button, shift, point, onControl);
    }
}

void TInputDevices::MouseMoved(TShiftState shift, QPoint point)
{
    if (m_whiteboard)
        m_whiteboard->Moved(shift, point);
}

void TInputDevices::MouseReleased(TMouseButton button)
{
    if (m_whiteboard)
        m_whiteboard->Released(button);
}

} // namespace toolkit
