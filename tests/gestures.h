// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mouse and key input as the pupil gives it: sent to the top-level window, as real input arrives,
// at points of a workbench surface's viewport, each gesture handled to its end before the next.

#include <QPoint>
#include <Qt>

class QWidget;
class QWindow;

namespace testsupport {

/// Handles pending repaints and deferred deletions, as the event loop does after each event.
void settle();

/// Shows @p window and fails the running test when it is not exposed in time.
void showExposed(QWidget& window, const char* what);

class Gestures
{
public:
    virtual ~Gestures() = default;

    void press(Qt::MouseButton button, QPoint at);
    void move(QPoint to);
    void release(Qt::MouseButton button, QPoint at);
    void click(Qt::MouseButton button, QPoint at);
    void doubleClick(Qt::MouseButton button, QPoint at);
    /// Press, move in steps to @p to, release there.
    void drag(Qt::MouseButton button, QPoint from, QPoint to);
    void key(Qt::Key key);

protected:
    /// The window the input goes to.
    virtual QWidget* inputWindow() const = 0;
    /// The viewport in whose pixels the points are given.
    virtual QWidget* inputViewport() const = 0;

private:
    QWindow* windowHandle() const;
    QPoint toWindow(QPoint point) const;
};

} // namespace testsupport
