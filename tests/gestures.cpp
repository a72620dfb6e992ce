// SPDX-License-Identifier: GPL-3.0-or-later
#include "gestures.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace testsupport {

void settle()
{
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are named by type because a plain sendPostedEvents() can leave them
    // queued while no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Delivers whatever the deletions and the processed events have posted in turn.
    QCoreApplication::sendPostedEvents();
}

void showExposed(QWidget& window, const char* what)
{
#ifdef Q_OS_WASM
    // A page shows a plain window over the whole of itself: laid out at that size first, as the
    // program does there.
    if (window.windowType() == Qt::Window && window.screen())
        window.setGeometry(window.screen()->geometry());
#endif
    window.show();
    // qFail() records the failure but does not return from here as the QFAIL macro would, so
    // settle() still runs.
    if (!QTest::qWaitForWindowExposed(&window))
        QTest::qFail(what, __FILE__, __LINE__);
    settle();
}

QWindow* Gestures::windowHandle() const
{
    // Null until the window has its native handle, so show the window before sending input.
    return inputWindow()->windowHandle();
}

QPoint Gestures::toWindow(QPoint point) const
{
    // mapTo() needs the viewport to be inside the input window, or to be that window.
    return inputViewport()->mapTo(inputWindow(), point);
}

void Gestures::press(Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(windowHandle(), button, Qt::NoModifier, toWindow(at));
    settle();
}

void Gestures::move(QPoint to)
{
    QTest::mouseMove(windowHandle(), toWindow(to));
    settle();
}

void Gestures::release(Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(windowHandle(), button, Qt::NoModifier, toWindow(at));
    settle();
}

void Gestures::click(Qt::MouseButton button, QPoint at)
{
    press(button, at);
    release(button, at);
}

void Gestures::doubleClick(Qt::MouseButton button, QPoint at)
{
    QTest::mouseDClick(windowHandle(), button, Qt::NoModifier, toWindow(at));
    settle();
}

void Gestures::drag(Qt::MouseButton button, QPoint from, QPoint to)
{
    move(from);
    press(button, from);
    const int steps = 4;
    // Multiplying before dividing makes the last step land exactly on the target: a distance of 10
    // gives offsets 3, 5, 8 and 10.
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * step / steps);
    release(button, to);
}

void Gestures::key(Qt::Key key)
{
    QTest::keyClick(windowHandle(), key);
    settle();
}

} // namespace testsupport
