// SPDX-License-Identifier: GPL-3.0-or-later
// The windowless-control mechanics on their own: stacking, repainting, capture, the manual drag,
// the focus frame, cursors, hints, scrolling and colour-key transparency, with small test
// controls on a bare workbench surface.

#include "testmain.h"
#include "testsupport.h"

#include "TApplication.h"
#include "TBitmap.h"
#include "TDragManager.h"
#include "TGraphicControl.h"
#include "TScrollBox.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWindow>

using namespace toolkit;
using testsupport::settle;
using testsupport::shown;

namespace {

/// A filled rectangle that writes every event it gets into a shared log.
class Probe : public TGraphicControl
{
public:
    // The surface is both owner and parent, so the probe appears on it as soon as it is built. The
    // log is kept by reference and must outlive the probe, since a drag cancelled during teardown
    // still writes to it. The handlers log coordinates relative to the probe: a press at surface
    // point 20,20 on a probe placed at 10,10 is logged as 10,10.
    Probe(TScrollBox* surface, const QString& name, QRect bounds, QColor colour, QStringList& log)
        : TGraphicControl(surface), m_name(name), m_colour(colour), m_log(log)
    {
        SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        SetParent(surface);
        OnMouseDown = [this](QObject*, TMouseButton b, TShiftState, int x, int y) {
            record("down", b, x, y);
            // The press is logged first, so "down" comes before whatever the drag reports.
            // BeginDrag(false) puts a drag in progress that becomes active once the pointer has
            // moved far enough. The frame drawn here is taken down by the second DrawFocusRect in
            // reportEndDrag.
            if (b == TMouseButton::mbRight && dragOnRight) {
                BeginDrag(false);
                Canvas()->DrawFocusRect(ClientRect());
            }
        };
        OnMouseMove = [this](QObject*, TShiftState, int x, int y) {
            m_log << QStringLiteral("%1 move %2,%3").arg(m_name).arg(x).arg(y);
        };
        OnMouseUp = [this](QObject*, TMouseButton b, TShiftState, int x, int y) {
            record("up", b, x, y);
        };
    }

    // Makes the probe a drag target that logs each question and gives a fixed answer. A probe
    // without this call has no handler and refuses drops silently; with false it refuses too, but
    // the questions show up in the log.
    void acceptDrops(bool accept)
    {
        OnDragOver = [this, accept](QObject*, QObject* source, int x, int y, TDragState state,
                                    bool& answer) {
            // Indexed by the numeric value of TDragState, so the names must stay in the order of
            // its enumerators: enter, leave, move.
            static const char* names[] = {"enter", "leave", "move"};
            m_log << QStringLiteral("%1 over %2 %3 %4,%5")
                         .arg(m_name, names[int(state)], source->objectName())
                         .arg(x)
                         .arg(y);
            answer = accept;
        };
        OnDragDrop = [this](QObject*, QObject* source, int x, int y) {
            m_log << QStringLiteral("%1 drop %2 %3,%4")
                         .arg(m_name, source->objectName())
                         .arg(x)
                         .arg(y);
        };
    }

    // Logs how a drag from this probe ended, with "none" when no target took it. Tests that start
    // a drag with the right button need this, because the second DrawFocusRect undoes the frame
    // drawn at the press.
    void reportEndDrag(bool freeOnDrop = false)
    {
        OnEndDrag = [this, freeOnDrop](QObject*, QObject* target, int, int) {
            m_log
                << QStringLiteral("%1 end %2").arg(m_name, target ? target->objectName() : "none");
            // Freed or redrawn, not both: once Free has been called the probe is on its way out,
            // so nothing after it may touch the canvas or the members.
            if (target && freeOnDrop)
                Free();
            else
                Canvas()->DrawFocusRect(ClientRect());
        };
    }

    bool dragOnRight = false;

protected:
    // One flat colour over the whole client area lets a single pixel tell which probe is in front.
    // The brush is set again on each paint because tests change it for their own direct drawing.
    void Paint() override
    {
        Canvas()->BrushColor = m_colour;
        Canvas()->FillRect(ClientRect());
    }

private:
    void record(const char* what, TMouseButton b, int x, int y)
    {
        // Indexed by the value of TMouseButton, so the order left, right, middle must match the
        // enumeration.
        static const char* buttons[] = {"left", "right", "middle"};
        m_log << QStringLiteral("%1 %2 %3 %4,%5").arg(m_name, what, buttons[int(b)]).arg(x).arg(y);
    }

    QString m_name;
    QColor m_colour;
    QStringList& m_log;
};

/// A window with a tool panel on the left and a surface filling the rest, like the real one.
struct Bench
{
    // The 36-pixel panel leaves 400 of the 436 pixels to the surface. Tests give points in surface
    // coordinates, so x = -20 lies on the panel, at window x 16, and x = -500 lies outside the
    // window. The window has to be exposed before the tests send events to its native handle.
    Bench()
    {
        window.setWindowTitle(QStringLiteral("bench"));
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        panel = new QLabel(&window);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setFixedWidth(36);
        layout->addWidget(panel);
        surface = new TScrollBox(&window);
        surface->setObjectName(QStringLiteral("surface"));
        surface->SetBorderStyle(TBorderStyle::bsNone);
        layout->addWidget(surface, 1);
        window.resize(436, 300);
        window.move(50, 50);
        testsupport::showExposed(window, "the bench window was not exposed");
    }

    // Probes added later lie in front of earlier ones. The object name repeats the constructor's
    // name because drag entries name the source and target by objectName, while a probe's own
    // entries use m_name. Settling gets the first painting done, so that a test starts from a
    // finished picture.
    Probe* add(const QString& name, QRect bounds, QColor colour = Qt::gray)
    {
        auto* probe = new Probe(surface, name, bounds, colour, log);
        probe->setObjectName(name);
        settle();
        return probe;
    }

    QPoint toWindow(QPoint p) const { return surface->viewport()->mapTo(&window, p); }
    void press(Qt::MouseButton b, QPoint p)
    {
        // Sent to the native window rather than to the viewport, so Qt's own choice of the
        // receiving widget and its mouse grab take part as they would for a real click.
        QTest::mousePress(window.windowHandle(), b, Qt::NoModifier, toWindow(p));
        settle();
    }
    void release(Qt::MouseButton b, QPoint p)
    {
        QTest::mouseRelease(window.windowHandle(), b, Qt::NoModifier, toWindow(p));
        settle();
    }
    void move(QPoint p)
    {
        QTest::mouseMove(window.windowHandle(), toWindow(p));
        settle();
    }
    /// A mouse event whose screen position lies @p offset away from where Qt believes the window
    /// is, as when the window manager placed the window without saying so; the window-local
    /// position is right.
    void misplaced(QEvent::Type type, Qt::MouseButton b, QPoint p, QPoint offset)
    {
        // The low-level call below takes the button state from its caller, so it is kept here. A
        // press counts as held during its own event and a release does not; a move leaves the
        // state as it was.
        if (type == QEvent::MouseButtonPress)
            held |= b;
        else if (type == QEvent::MouseButtonRelease)
            held &= ~Qt::MouseButtons(b);
        QWindow* handle = window.windowHandle();
        const QPoint local = toWindow(p);
        // Moves the clock past the double-click interval, so two presses sent one after the other
        // are not merged into a double click.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval + 1;
        qt_handleMouseEvent(handle, local, handle->mapToGlobal(local) + offset, held, b, type,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
        settle();
    }
    /// Puts the pointer somewhere without keeping what the controls logged on the way.
    void rest(QPoint p)
    {
        // The move comes first, so the log is empty when the test's own steps begin and checks
        // such as log.first() see the press.
        move(p);
        log.clear();
    }
    QRgb pixel(QPoint p) const { return testsupport::ShownBench(*surface).pixel(p); }

    // The log outlives the window: closing the window cancels a drag, which still reports.
    QStringList log;
    // Kept up to date by misplaced() alone. press() and release() go through QTest, which tracks
    // the buttons by itself, so one gesture should not mix the two ways.
    Qt::MouseButtons held;
    testsupport::Recorders recorders;
    QWidget window;
    // The panel and the surface are children of the window, which deletes them. These pointers do
    // not own anything.
    QLabel* panel;
    TScrollBox* surface;
};

} // namespace

// Each test builds its own Bench, but the drag manager, the override cursor and QTest's record of
// pressed buttons are shared by the whole program. A test must therefore end its drags and let go
// of its buttons, which is why several release a button after their last check.
class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Clear any override cursors a failed test left behind.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void frontMostControlGetsThePress()
    {
        Bench bench;
        Probe* back = bench.add("back", {10, 10, 100, 100}, Qt::red);
        bench.add("front", {50, 50, 100, 100}, Qt::blue);
        // The probes overlap from 50,50 to 109,109. The point 60,60 is 10,10 inside the front one
        // and 50,50 inside the back one, so the logged coordinates confirm which of them took the
        // press.
        QCOMPARE(bench.pixel({60, 60}), qRgb(0, 0, 255));
        bench.rest({60, 60});
        bench.press(Qt::LeftButton, {60, 60});
        bench.release(Qt::LeftButton, {60, 60});
        QCOMPARE(bench.log.first(), QStringLiteral("front down left 10,10"));

        back->BringToFront();
        settle();
        QCOMPARE(bench.pixel({60, 60}), qRgb(255, 0, 0));
        bench.log.clear();
        bench.press(Qt::LeftButton, {60, 60});
        QCOMPARE(bench.log.first(), QStringLiteral("back down left 50,50"));
        bench.release(Qt::LeftButton, {60, 60});

        back->SendToBack();
        settle();
        // The list runs from back to front, so its first entry is the control painted first and
        // hit last.
        QCOMPARE(bench.surface->Controls().front(), back);
        QCOMPARE(bench.pixel({60, 60}), qRgb(0, 0, 255));
    }

    void stackingWithoutParentDoesNothing()
    {
        TScrollBox surface;
        settle();
        // Given an owner but no parent, so it is not among the surface's controls. It is declared
        // after the surface and is therefore destroyed before its owner.
        TGraphicControl loose(&surface);
        loose.SetBounds(0, 0, 10, 10);
        loose.BringToFront();
        loose.SendToBack();
        QVERIFY(surface.Controls().empty());
        QVERIFY(!surface.HasPendingRepaint());
    }

    void invalidAreasAreRepaintedAfterTheEvent()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {10, 10, 40, 40}, Qt::red);
        // Moves the probe from columns 10-49 to 100-139. Both the old and the new place become
        // invalid, but nothing is painted until settle() lets the event loop run.
        probe->SetLeft(100);
        // Still the old picture until the event has been handled.
        QCOMPARE(bench.pixel({20, 20}), qRgb(255, 0, 0));
        QCOMPARE(bench.pixel({110, 20}), qRgb(255, 255, 255));
        settle();
        QCOMPARE(bench.pixel({20, 20}), qRgb(255, 255, 255));
        QCOMPARE(bench.pixel({110, 20}), qRgb(255, 0, 0));
    }

    void directDrawingLastsUntilTheNextRepaint()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {10, 10, 40, 40}, Qt::red);
        probe->Canvas()->BrushColor = Qt::green;
        // Draws on the shown picture without going through Paint(). The surface does not know how
        // to recreate it, so the green lasts until the area is invalidated and Paint() fills it
        // with red again.
        probe->Canvas()->FillRect(QRect(0, 0, 10, 10));
        QCOMPARE(bench.pixel({12, 12}), qRgb(0, 255, 0));
        // Clipped to the control.
        probe->Canvas()->FillRect(QRect(-20, -20, 10, 10));
        QCOMPARE(bench.pixel({0, 0}), qRgb(255, 255, 255));
        settle();
        QCOMPARE(bench.pixel({12, 12}), qRgb(0, 255, 0));
        // Qt painting the area again for its own reasons (an expose, a widget over it moving
        // away) is no repaint of the workbench: the drawing stays.
        bench.surface->viewport()->repaint();
        QCOMPARE(bench.pixel({12, 12}), qRgb(0, 255, 0));
        probe->Invalidate();
        settle();
        QCOMPARE(bench.pixel({12, 12}), qRgb(255, 0, 0));
    }

    void immediateRepaintLeavesEarlierInvalidAreasPending()
    {
        Bench bench;
        Probe* mover = bench.add("mover", {10, 10, 20, 20}, Qt::red);
        Probe* other = bench.add("other", {100, 10, 20, 20}, Qt::blue);
        // Leaves an invalid area behind on purpose. The Repaint() of the other probe must deal
        // with that probe's area alone and must neither paint nor forget this one.
        mover->SetLeft(200);
        other->Canvas()->BrushColor = Qt::green;
        other->Canvas()->FillRect(other->ClientRect());
        other->Repaint();
        QCOMPARE(bench.pixel({105, 15}), qRgb(0, 0, 255)); // repainted at once
        QCOMPARE(bench.pixel({15, 15}), qRgb(255, 0, 0));  // the move is still pending
        QVERIFY(bench.surface->HasPendingRepaint());
        settle();
        QCOMPARE(bench.pixel({15, 15}), qRgb(255, 255, 255));
        QCOMPARE(bench.pixel({205, 15}), qRgb(255, 0, 0));
    }

    void leftButtonCapturesOutsideTheSurface()
    {
        Bench bench;
        bench.add("probe", {10, 10, 40, 40});
        bench.rest({20, 20});
        bench.press(Qt::LeftButton, {20, 20});
        bench.move({-30, 400}); // over the panel and below the window
        bench.release(Qt::LeftButton, {-30, 400});
        // The holder gets coordinates relative to itself even far outside: -30,400 less its corner
        // 10,10 is -40,390.
        QCOMPARE(bench.log, (QStringList{"probe down left 10,10", "probe move -40,390",
                                         "probe up left -40,390"}));
        QVERIFY(!bench.surface->CaptureControl());
    }

    void inputFromAnyDeviceIsRoutedLikeTheMouse()
    {
        Bench bench;
        bench.add("probe", {10, 10, 40, 40});
        // Feeds the router directly, without a Qt event. LeftHeld is the state after the action,
        // so it is true for the press and false for the release. The button is left at its
        // default, which the expected log shows to be the left one.
        auto feed = [&](TMouseAction action, QPoint at, bool leftHeld) {
            TMouseInput input;
            input.Action = action;
            input.Point = at;
            input.LeftHeld = leftHeld;
            bench.surface->HandleMouse(input);
        };
        feed(TMouseAction::maPress, {20, 20}, true);
        QCOMPARE(bench.surface->MouseHolder(), TMouseRouter::THolder::Control);
        feed(TMouseAction::maMove, {-30, 400}, true);
        feed(TMouseAction::maRelease, {-30, 400}, false);
        QCOMPARE(bench.log, (QStringList{"probe down left 10,10", "probe move -40,390",
                                         "probe up left -40,390"}));
        QCOMPARE(bench.surface->MouseHolder(), TMouseRouter::THolder::Nobody);
    }

    void doubleClickIsOneMorePress()
    {
        Bench bench;
        bench.add("probe", {10, 10, 40, 40});
        // Qt reports the second press as a double-click event instead of a press. It has to be
        // routed like a press, or the log would hold one "down" for two "up".
        QTest::mouseDClick(bench.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           bench.toWindow({20, 20}));
        settle();
        QCOMPARE(bench.log.filter("down").size(), 2);
        QCOMPARE(bench.log.filter("up").size(), 2);
    }

    void dragThreshold_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("active");
        QTest::newRow("4 right") << QPoint(4, 0) << false;
        // The distance is measured per axis: 4,4 is about 5.7 pixels away in a straight line and
        // still does not start the drag, while 5 along one axis does.
        QTest::newRow("4,4 diagonal") << QPoint(4, -4) << false;
        QTest::newRow("5 right") << QPoint(5, 0) << true;
        QTest::newRow("5 up") << QPoint(0, -5) << true;
        QTest::newRow("5 left") << QPoint(-5, 0) << true;
    }

    void dragThreshold()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, active);
        Bench bench;
        Probe* source = bench.add("source", {40, 40, 60, 60});
        source->dragOnRight = true;
        source->acceptDrops(false);
        source->reportEndDrag();
        // Taken before the press draws the focus frame, so the comparison at the end shows that
        // the frame has been undone exactly, whether or not the drag became active.
        const QImage before = shown(*bench.surface);
        bench.press(Qt::RightButton, {70, 70});
        // In progress from the press on, but not active until the threshold is passed. Targets are
        // asked, and "over" entries appear, in the active state only.
        QVERIFY(TDragManager::Instance().InProgress());
        bench.move(QPoint(70, 70) + to);
        QCOMPARE(TDragManager::Instance().Active(), active);
        QCOMPARE(bench.log.filter("over").isEmpty(), !active);
        bench.release(Qt::RightButton, QPoint(70, 70) + to);
        QVERIFY(!TDragManager::Instance().InProgress());
        QCOMPARE(bench.log.last(), QStringLiteral("source end none"));
        // The frame is gone again and nothing moved.
        QCOMPARE(shown(*bench.surface), before);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void dragAsksEnterMoveLeaveAndDrops()
    {
        Bench bench;
        Probe* source = bench.add("source", {10, 10, 40, 40});
        source->dragOnRight = true;
        source->acceptDrops(false);
        source->reportEndDrag();
        Probe* target = bench.add("target", {100, 10, 50, 50});
        target->acceptDrops(true);
        bench.rest({20, 20});
        bench.press(Qt::RightButton, {20, 20});
        // Entering a target gives an enter and then a move at the same point. On the step to
        // 110,20 the source gets its leave at 20,10, the last point it was asked about, and not at
        // the new pointer position.
        bench.move({30, 20});  // active, over itself
        bench.move({110, 20}); // into the target
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        bench.move({120, 30});
        // The drop sends the target a leave before the drop itself, and the source hears of the
        // end last, with the target's name.
        bench.release(Qt::LeftButton, {120, 30}); // either button drops
        bench.release(Qt::RightButton, {120, 30});
        const QStringList expected{
            "source down right 10,10",        "source over enter source 20,10",
            "source over move source 20,10",  "source over leave source 20,10",
            "target over enter source 10,10", "target over move source 10,10",
            "target over move source 20,20",  "target over leave source 20,20",
            "target drop source 20,20",       "source end target"};
        QCOMPARE(bench.log.mid(0, expected.size()), expected);
        // The drag is over: the other button's release reaches the control under the pointer.
        QCOMPARE(bench.log.mid(expected.size()), QStringList{"target up right 20,20"});
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void dragHoldsTheMouse()
    {
        Bench bench;
        Probe* source = bench.add("source", {10, 10, 40, 40});
        source->dragOnRight = true;
        source->reportEndDrag();
        Probe* other = bench.add("other", {100, 10, 50, 50});
        Q_UNUSED(other);
        bench.rest({20, 20});
        bench.press(Qt::RightButton, {20, 20});
        bench.move({110, 20});
        // The other probe has no drag-over handler and so does not accept; the cursor shows the
        // refusal while the drag goes on.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        bench.press(Qt::LeftButton, {110, 20});
        bench.release(Qt::RightButton, {110, 20});
        // Refused: no control saw the moves, the left press or the release.
        QCOMPARE(bench.log, (QStringList{"source down right 10,10", "source end none"}));
        // Keeps QTest's record of pressed buttons in step for the tests that follow.
        bench.release(Qt::LeftButton, {110, 20});
    }

    void escapeCancelsWithALastLeave()
    {
        Bench bench;
        Probe* source = bench.add("source", {10, 10, 40, 40});
        source->dragOnRight = true;
        source->reportEndDrag();
        Probe* target = bench.add("target", {100, 10, 50, 50});
        target->acceptDrops(true);
        bench.press(Qt::RightButton, {20, 20});
        bench.move({110, 20});
        bench.log.clear();
        QTest::keyClick(bench.window.windowHandle(), Qt::Key_Escape);
        settle();
        // The target is told to leave at 10,10, the last point it was asked about, before the
        // source hears of the end. A target that marks itself on enter can rely on this even when
        // no drop comes.
        QCOMPARE(bench.log, (QStringList{"target over leave source 10,10", "source end none"}));
        bench.release(Qt::RightButton, {110, 20});
        // The drag is over; the release is an ordinary one again.
        QCOMPARE(bench.log.mid(2), QStringList{"target up right 10,10"});
    }

    void targetsBeyondTheSurface_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("target");
        QTest::newRow("bare surface") << QPoint(300, 200) << "surface";
        QTest::newRow("tool panel") << QPoint(-20, 100) << "panel";
        QTest::newRow("outside the window") << QPoint(-500, 100) << "none";
    }

    void targetsBeyondTheSurface()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, target);
        Bench bench;
        Probe* source = bench.add("source", {10, 10, 40, 40});
        source->dragOnRight = true;
        source->reportEndDrag();
        bench.press(Qt::RightButton, {20, 20});
        bench.move(at);
        // The target is whatever lies under the pointer, not only graphic controls and not only
        // objects that accept. The surface and the panel are found here, yet the drag still ends
        // with "none".
        QObject* found = TDragManager::Instance().Target();
        QCOMPARE(found ? found->objectName() : QStringLiteral("none"), target);
        bench.release(Qt::RightButton, at);
        QCOMPARE(bench.log.last(), QStringLiteral("source end none"));
    }

    void rightPressDuringLeftHoldGivesALeftReleaseFirst()
    {
        Bench bench;
        Probe* source = bench.add("source", {10, 10, 40, 40});
        source->dragOnRight = true;
        source->reportEndDrag();
        bench.rest({20, 20});
        bench.press(Qt::LeftButton, {20, 20});
        bench.move({25, 22});
        bench.press(Qt::RightButton, {25, 22});
        // The right press arrives while the source holds the mouse. Its handler starts the drag,
        // which takes the mouse away, and the source then gets its left release at the same point,
        // so it is not left waiting for one. The real left release later belongs to the drag and
        // ends it.
        QCOMPARE(bench.log.mid(1), (QStringList{"source move 15,12", "source down right 15,12",
                                                "source up left 15,12"}));
        QVERIFY(TDragManager::Instance().InProgress());
        bench.release(Qt::LeftButton, {25, 22}); // the later left release drops
        QVERIFY(!TDragManager::Instance().InProgress());
        QCOMPARE(bench.log.last(), QStringLiteral("source end none"));
        bench.release(Qt::RightButton, {25, 22});
    }

    void focusFrameInvertsOutermostPixelsAndUndoesItself()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {10, 10, 7, 5}, Qt::red);
        const QImage before = shown(*bench.surface);
        probe->Canvas()->DrawFocusRect(probe->ClientRect());
        const QImage framed = shown(*bench.surface);
        int inverted = 0;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                const bool changed = framed.pixel(10 + x, 10 + y) != before.pixel(10 + x, 10 + y);
                // A 7 by 5 border has 2*7 + 2*5 - 4 = 20 pixels. The pixels whose x + y is even
                // are inverted, which makes 10, and red (255,0,0) turns into cyan (0,255,255).
                const bool border = x == 0 || y == 0 || x == 6 || y == 4;
                if (!border)
                    QVERIFY(!changed);
                if (changed) {
                    // The alpha byte is forced to opaque because qRgb yields an opaque value and
                    // the grabbed picture may not store alpha.
                    QCOMPARE(framed.pixel(10 + x, 10 + y) | 0xff000000u, qRgb(0, 255, 255));
                    QCOMPARE((x + y) % 2, 0);
                    ++inverted;
                }
            }
        }
        QCOMPARE(inverted, 10); // every other one of the 20 border pixels
        probe->Canvas()->DrawFocusRect(probe->ClientRect());
        QCOMPARE(shown(*bench.surface), before);
    }

    void focusFrameOutlivesRepaintsAndGoesWithItsControl()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {10, 10, 7, 5}, Qt::red);
        const QImage before = shown(*bench.surface);
        probe->Canvas()->DrawFocusRect(probe->ClientRect());
        const QImage framed = shown(*bench.surface);
        probe->Invalidate();
        settle();
        // The surface remembers the frame as belonging to the control and draws it again after a
        // repaint. If it were mere pixels, Paint() would have wiped it out.
        QCOMPARE(shown(*bench.surface), framed);

        // Moved (as scrolling moves it) while the frame is up: the frame is at its new place.
        probe->SetLeft(30);
        settle();
        QCOMPARE(shown(*bench.surface).copy(30, 10, 7, 5), framed.copy(10, 10, 7, 5));
        QCOMPARE(bench.pixel({10, 10}), qRgb(255, 255, 255));

        // The second frame takes it down wherever the control now lies: nothing stays behind.
        probe->Canvas()->DrawFocusRect(probe->ClientRect());
        QVERIFY(!bench.surface->HasFocusFrame(probe));
        QCOMPARE(shown(*bench.surface).copy(30, 10, 7, 5), before.copy(10, 10, 7, 5));
        const QImage settled = shown(*bench.surface);
        // Repainting the whole surface must change nothing. A difference would mean that the
        // picture held leftovers that no control or remembered frame accounts for.
        bench.surface->RepaintNow(settled.rect());
        QCOMPARE(shown(*bench.surface), settled);
    }

    void pressOnBareSurfaceHoldsTheMouse()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {50, 50, 40, 40});
        probe->dragOnRight = true;
        bench.rest({10, 10});
        // No control lies at 10,10, so the surface itself becomes the holder. The later right
        // press over the probe goes to that holder, so its handler does not run and no drag
        // starts.
        bench.press(Qt::LeftButton, {10, 10});
        bench.move({60, 60});
        bench.press(Qt::RightButton, {60, 60});
        bench.release(Qt::RightButton, {60, 60});
        bench.release(Qt::LeftButton, {60, 60});
        // Until the left button went up the surface held the mouse: the probe saw nothing.
        QCOMPARE(bench.log, QStringList());
        QVERIFY(!TDragManager::Instance().InProgress());
        // With the hold ended, the same point reaches the probe again, 10,10 inside its corner at
        // 50,50.
        bench.press(Qt::LeftButton, {60, 60});
        bench.release(Qt::LeftButton, {60, 60});
        QCOMPARE(bench.log, (QStringList{"probe down left 10,10", "probe up left 10,10"}));
    }

    // A drag may begin while the bare bench holds the mouse (a device of its own starts it); the
    // left release that drops it is also the release that ends the bench's hold.
    void releaseThatDropsADragEndsTheBenchHold()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {50, 50, 40, 40});
        probe->reportEndDrag();
        bench.rest({10, 10});
        bench.press(Qt::LeftButton, {10, 10});
        QCOMPARE(bench.surface->MouseHolder(), TMouseRouter::THolder::Workbench);
        // With true the drag is active at once, without a threshold, and takes over from the bench
        // as holder of the mouse.
        probe->BeginDrag(true);
        QCOMPARE(bench.surface->MouseHolder(), TMouseRouter::THolder::Drag);
        bench.release(Qt::LeftButton, {20, 20});
        QCOMPARE(bench.log, QStringList{"probe end none"});
        // The bench must not get its hold back after the drag: the button that gave it the hold is
        // up, and no further release would come to end it.
        QCOMPARE(bench.surface->MouseHolder(), TMouseRouter::THolder::Nobody);
    }

    void lostLeftReleaseReachesTheHolderAtTheNextMove()
    {
        Bench bench;
        bench.add("probe", {10, 10, 40, 40});
        bench.rest({20, 20});
        bench.press(Qt::LeftButton, {20, 20});
        QCOMPARE(bench.surface->CaptureControl()->objectName(), QStringLiteral("probe"));
        // The release went to a modal box; the next move comes with no button held.
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 30),
                         bench.surface->viewport()->mapToGlobal(QPointF(100, 30)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Sent straight to the viewport with no button held, which is how the router learns that
        // the release was lost. The holder gets the missing release at the move's point, 100,30
        // less 10,10, and no move entry, as the pointer is no longer over it.
        QApplication::sendEvent(bench.surface->viewport(), &move);
        QVERIFY(!bench.surface->CaptureControl());
        QCOMPARE(bench.log, (QStringList{"probe down left 10,10", "probe up left 90,20"}));
        QTest::mouseRelease(bench.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            bench.toWindow({100, 30})); // QTest's own idea of the buttons
    }

    void controlFreedInItsEndDragLeavesAtOnce()
    {
        Bench bench;
        // The probe frees itself during the test, so a guarded pointer is needed to ask afterwards
        // whether it still exists.
        QPointer<Probe> source = bench.add("source", {10, 10, 40, 40}, Qt::red);
        source->dragOnRight = true;
        source->reportEndDrag(true);
        bench.add("bin", {100, 10, 50, 50})->acceptDrops(true);
        bench.press(Qt::RightButton, {20, 20});
        bench.move({110, 20});
        // Sent without the settle() of Bench::release, so the checks below see the state right
        // after the drop, before the event loop has had a chance to finish the deletion.
        QTest::mouseRelease(bench.window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                            bench.toWindow({110, 20}));
        // Off the surface at once, whenever the event loop deletes it.
        QVERIFY(!source || source->Destroying());
        QCOMPARE(bench.surface->Controls().size(), size_t(1));
        QCOMPARE(bench.surface->ControlAt({20, 20}), nullptr);
        settle();
        QVERIFY(!source);
        QCOMPARE(bench.pixel({20, 20}), qRgb(255, 255, 255));
    }

    void cursorOfTheControlUnderThePointer()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {10, 10, 40, 40});
        probe->SetCursor(crHandPoint);
        bench.move({20, 20});
        QCOMPARE(bench.surface->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // The pointer does not move here, so the change has to reach the viewport from SetCursor
        // itself and not from the next mouse move.
        probe->SetCursor(crDefault); // at once
        QCOMPARE(bench.surface->viewport()->cursor().shape(), Qt::ArrowCursor);
        probe->SetCursor(crHandPoint);
        bench.move({200, 200});
        QCOMPARE(bench.surface->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void hintOfTheControlUnderThePointer()
    {
        Bench bench;
        Probe* probe = bench.add("probe", {10, 10, 40, 40});
        probe->SetHint(QStringLiteral("Χαλκός"));
        probe->SetShowHint(true);
        QWidget* viewport = bench.surface->viewport();
        // The help event is sent by hand, so the test does not depend on Qt's wake-up delay for
        // tool tips. The Greek text also shows that the hint arrives with its characters intact.
        QHelpEvent over(QEvent::ToolTip, {20, 20}, viewport->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(viewport, &over);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Χαλκός"));
        // Hides the first tip, so that the later check speaks about the second request. Hiding may
        // take effect after a delay, which is why that check keeps trying.
        QToolTip::hideText();
        probe->SetShowHint(false);
        QHelpEvent again(QEvent::ToolTip, {20, 20}, viewport->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(viewport, &again);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void scrollingShiftsEveryControl()
    {
        Bench bench;
        // Reaches down to 330 on a 300-pixel bench, which gives the vertical bar something to
        // scroll.
        Probe* far = bench.add("far", {350, 250, 80, 80});
        Probe* near = bench.add("near", {10, 10, 20, 20});
        QScrollBar* vertical = bench.surface->verticalScrollBar();
        QVERIFY(vertical->maximum() > 0);
        vertical->setValue(30);
        settle();
        // Positions are relative to the visible area, so scrolling down by 30 moves the controls
        // themselves: 250 becomes 220 and 10 becomes -20. The near probe, 20 high, then ends just
        // above the visible area, which leaves the bench white at 15,5.
        QCOMPARE(far->Top(), 220);
        QCOMPARE(near->Top(), -20);
        QCOMPARE(near->Left(), 10);
        QCOMPARE(bench.pixel({360, 225}), QColor(Qt::gray).rgb());
        QCOMPARE(bench.pixel({360, 255}), QColor(Qt::gray).rgb());
        QCOMPARE(bench.pixel({15, 5}), qRgb(255, 255, 255));
    }

    void dropIsDecidedInTheWindowsOwnPixels_data()
    {
        // Where the window really is, against where Qt has it; screen positions mapped back with
        // Qt's idea would land this far from the pointer.
        QTest::addColumn<QPoint>("offset");
        // The drop happens at 120,30, inside the target. Shifted by this offset it would be
        // 240,30, inside the decoy; the other rows would give 120,180 on the bare bench, -480,30
        // outside and -20,20 on the panel.
        QTest::newRow("right of Qt's idea, over the decoy") << QPoint(120, 0);
        QTest::newRow("below Qt's idea, over bare bench") << QPoint(0, 150);
        QTest::newRow("far left of Qt's idea, outside the window") << QPoint(-600, 0);
        QTest::newRow("above Qt's idea, over the panel") << QPoint(-140, -10);
    }

    void dropIsDecidedInTheWindowsOwnPixels()
    {
        QFETCH(QPoint, offset);
        Bench bench;
        Probe* source = bench.add("source", {10, 10, 40, 40});
        source->dragOnRight = true;
        source->reportEndDrag();
        bench.add("target", {100, 10, 50, 50})->acceptDrops(true);
        bench.add("decoy", {220, 10, 50, 50})->acceptDrops(true);
        bench.rest({20, 20});
        bench.misplaced(QEvent::MouseButtonPress, Qt::RightButton, {20, 20}, offset);
        // The first move is long enough to make the drag active and enters the target; the second
        // sets the drop point, 20,20 inside it.
        bench.misplaced(QEvent::MouseMove, Qt::NoButton, {110, 20}, offset);
        bench.misplaced(QEvent::MouseMove, Qt::NoButton, {120, 30}, offset);
        bench.misplaced(QEvent::MouseButtonRelease, Qt::RightButton, {120, 30}, offset);
        QCOMPARE(bench.log.filter("decoy"), QStringList());
        QCOMPARE(bench.log.mid(bench.log.size() - 2),
                 (QStringList{"target drop source 20,20", "source end target"}));
    }

    void controlsThatCannotBeHit_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("dragged");
        QTest::newRow("hidden, pressed") << true << false;
        QTest::newRow("disabled, pressed") << false << false;
        QTest::newRow("hidden, dragged over") << true << true;
        QTest::newRow("disabled, dragged over") << false << true;
    }

    void controlsThatCannotBeHit()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, dragged);
        Bench bench;
        bench.add("back", {10, 10, 100, 100})->acceptDrops(true);
        Probe* front = bench.add("front", {50, 50, 100, 100});
        front->acceptDrops(true);
        Probe* source = bench.add("source", {200, 10, 40, 40});
        source->dragOnRight = true;
        source->reportEndDrag();
        // Whether hidden or disabled, the front probe must be passed over in favour of the one
        // behind it. It would accept drops and log them, so the absence of "front" entries shows
        // that it was not asked.
        if (hidden)
            front->SetVisible(false);
        else
            front->SetEnabled(false);
        settle();
        if (dragged) {
            bench.rest({210, 20});
            bench.press(Qt::RightButton, {210, 20});
            bench.move({60, 60});
            const QObject* found = TDragManager::Instance().Target();
            QCOMPARE(found ? found->objectName() : QStringLiteral("none"), QStringLiteral("back"));
            bench.release(Qt::RightButton, {60, 60});
            QCOMPARE(bench.log.last(), QStringLiteral("source end back"));
        } else {
            bench.rest({60, 60});
            bench.press(Qt::LeftButton, {60, 60});
            bench.release(Qt::LeftButton, {60, 60});
            QCOMPARE(bench.log, (QStringList{"back down left 50,50", "back up left 50,50"}));
        }
        QCOMPARE(bench.log.filter("front"), QStringList());
    }

    void dragCancelledWhenTheMouseGoesElsewhere_data()
    {
        QTest::addColumn<bool>("wholeApplication");
        QTest::newRow("another window of the program activated") << false;
        QTest::newRow("the application deactivated") << true;
    }

    void dragCancelledWhenTheMouseGoesElsewhere()
    {
        QFETCH(bool, wholeApplication);
        Bench bench;
        Probe* source = bench.add("source", {10, 10, 40, 40});
        source->dragOnRight = true;
        source->reportEndDrag();
        bench.add("target", {100, 10, 50, 50})->acceptDrops(true);
        QWidget other;
        other.resize(100, 100);
        other.move(600, 50);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Showing the other window may have made it the active one. The bench must be active
        // first, or activating the other one later would change nothing and give no reason to
        // cancel.
        bench.window.activateWindow();
        QTRY_VERIFY(bench.window.isActiveWindow());
        bench.press(Qt::RightButton, {20, 20});
        bench.move({110, 20});
        QCOMPARE(bench.surface->MouseHolder(), TMouseRouter::THolder::Drag);
        bench.log.clear();
        if (wholeApplication) {
            // Sent directly to the application object, so this row needs no second program to take
            // the focus.
            QEvent deactivate(QEvent::ApplicationDeactivate);
            QCoreApplication::sendEvent(qApp, &deactivate);
        } else {
            other.activateWindow();
            QTRY_VERIFY(other.isActiveWindow());
        }
        settle();
        QCOMPARE(bench.surface->MouseHolder(), TMouseRouter::THolder::Nobody);
        // The same farewell as for Escape: a last leave to the target, then the end without a
        // target to the source.
        QCOMPARE(bench.log, (QStringList{"target over leave source 10,10", "source end none"}));
        QVERIFY(!QGuiApplication::overrideCursor());
        bench.release(Qt::RightButton, {110, 20});
    }

    void scrollRangeShrinksWhenTheFarthestControlDrawsBack_data()
    {
        QTest::addColumn<Qt::Orientation>("axis");
        QTest::addColumn<QString>("change");
        // These words also select the branch in the test function, where whatever is neither
        // "moved back" nor "hidden" is freed, so both places must change together.
        for (const QString change : {"moved back", "hidden", "freed"}) {
            QTest::addRow("right, %s", qPrintable(change)) << Qt::Horizontal << change;
            QTest::addRow("bottom, %s", qPrintable(change)) << Qt::Vertical << change;
        }
    }

    void scrollRangeShrinksWhenTheFarthestControlDrawsBack()
    {
        QFETCH(Qt::Orientation, axis);
        QFETCH(QString, change);
        Bench bench;
        const bool across = axis == Qt::Horizontal;
        auto at = [across](int far) {
            // Places a 40-pixel square whose far edge lies at the given distance: 700 gives 660 to
            // 700. On the other axis it ends at 50, so that axis needs no scrolling.
            return across ? QRect(far - 40, 10, 40, 40) : QRect(10, far - 40, 40, 40);
        };
        bench.add("nearer", at(500));
        QPointer<Probe> farthest = bench.add("farthest", at(700));
        QScrollBar* bar =
            across ? bench.surface->horizontalScrollBar() : bench.surface->verticalScrollBar();
        // Read afresh at each use, because a scroll bar appearing or going away changes the size
        // of the viewport and with it the expected maximum.
        auto visible = [&] {
            const QSize size = bench.surface->viewport()->size();
            return across ? size.width() : size.height();
        };
        QCOMPARE(bar->maximum(), 700 - visible());
        if (change == "moved back")
            farthest->SetBounds(10, 10, 40, 40);
        else if (change == "hidden")
            farthest->SetVisible(false);
        else
            farthest->Free();
        settle();
        // The nearer probe now sets the range, so the maximum drops by 200 from 700 less the
        // visible size to 500 less it.
        QCOMPARE(bar->maximum(), 500 - visible());
    }

    void colourKeyIsTheBottomLeftPixelWhenDrawn()
    {
        QImage picture(4, 2, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // White in the bottom-left corner is the key. The second white pixel, at 3,0, shows that
        // the key applies to the whole picture and not just to the corner.
        picture.setPixel(0, 1, qRgb(255, 255, 255));
        picture.setPixel(3, 0, qRgb(255, 255, 255));
        TBitmap bitmap;
        bitmap.SetImage(picture);
        bitmap.SetTransparent(true);
        // Draws on a red canvas, so red in the result means that the pixel was left out as
        // transparent.
        auto draw = [&] {
            QImage canvas(4, 2, QImage::Format_RGB32);
            canvas.fill(Qt::red);
            QPainter painter(&canvas);
            bitmap.DrawOn(painter, 0, 0);
            return canvas;
        };
        QImage drawn = draw();
        QCOMPARE(drawn.pixel(3, 0), qRgb(255, 0, 0)); // white left out
        QCOMPARE(drawn.pixel(1, 0), qRgb(0, 0, 255));
        // Drawing blue into the corner makes blue the key.
        TBitmap corner;
        QImage blue(1, 1, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        corner.SetImage(blue);
        // Changes the corner after transparency was switched on. The key is read at drawing time,
        // so blue now drops out and the white at 3,0 becomes visible without a further call.
        bitmap.Draw(0, 1, corner);
        drawn = draw();
        QCOMPARE(drawn.pixel(1, 0), qRgb(255, 0, 0));
        QCOMPARE(drawn.pixel(3, 0), qRgb(255, 255, 255));

        // A two-colour picture is keyed on white, whatever its corner holds.
        QImage mono(4, 2, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Fills the picture with index 0, black, the corner included. A key taken from the corner
        // would make the black transparent; instead the white pixel at 3,0 is left out and the
        // corner stays black.
        mono.fill(0);
        mono.setPixel(3, 0, 1);
        bitmap.SetImage(mono);
        drawn = draw();
        QCOMPARE(drawn.pixel(3, 0), qRgb(255, 0, 0));
        QCOMPARE(drawn.pixel(0, 1), qRgb(0, 0, 0));
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a source file and the
// generated code needs the full class definition.
BRENVIK_TEST_MAIN(TestToolkit)

#include "tst_toolkit.moc"
