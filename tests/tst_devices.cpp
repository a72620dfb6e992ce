// SPDX-License-Identifier: GPL-3.0-or-later
// A finger, a board's pen and a one-button board on the real window: each gesture of the
// experiment made with them, through Qt's own touch and tablet events, read back from the
// workbench's pixels and the objects' state.

#include "testsupport.h"

#include "FingerJitter.h"
#include "InputOptions.h"
#include "TDragManager.h"
#include "TInputDevices.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QPointingDevice>
#include <QTabletEvent>
#include <qpa/qwindowsysteminterface.h>

using namespace testsupport;
using namespace testsupport::landmarks;

namespace {

const QPoint aside(300, 200); // bare bench away from everything

// How long a still finger, and a still press on a one-button board, takes to become the right
// button, as the pupils are told; written here, apart from the translators' own constants.
constexpr int touchHoldTime = 500;      // milliseconds
constexpr int whiteboardHoldTime = 800; // milliseconds
// How far from those times the tests let go or look: wide enough for a loaded machine's timers,
// narrow enough that a hold taking a good deal shorter or longer shows.
constexpr int holdMargin = 150;

QPointingDevice* touchScreen()
{
    // Owned by the application, so that it and the touch points it keeps go when the suite ends.
    static QPointingDevice* device = [] {
        QPointingDevice* created = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        created->setParent(QCoreApplication::instance());
        return created;
    }();
    return device;
}

/// A finger on the real window; points are workbench pixels.
class Finger
{
public:
    explicit Finger(Lab& lab) : m_lab(lab) {}

    void down(QPoint at, int id = 0)
    {
        QTest::touchEvent(m_lab.window(), touchScreen()).press(id, toWindow(at), m_lab.window());
        settle();
    }
    void moveTo(QPoint to, int id = 0)
    {
        QTest::touchEvent(m_lab.window(), touchScreen()).move(id, toWindow(to), m_lab.window());
        settle();
    }
    void up(QPoint at, int id = 0)
    {
        QTest::touchEvent(m_lab.window(), touchScreen()).release(id, toWindow(at), m_lab.window());
        settle();
    }
    /// Moves in steps, as a finger does.
    void slide(QPoint from, QPoint to)
    {
        const int steps = 6;
        for (int step = 1; step <= steps; ++step)
            moveTo(from + (to - from) * step / steps);
    }
    void tap(QPoint at)
    {
        down(at);
        up(at);
    }
    void hold(QPoint at)
    {
        down(at);
        QTest::qWait(touchHoldTime + holdMargin);
        settle();
    }
    /// Touch, wait for the hold, slide, lift.
    void holdAndDrag(QPoint from, QPoint to)
    {
        hold(from);
        slide(from, to);
        up(to);
    }
    void touchAndMove(QPoint from, QPoint to)
    {
        down(from);
        slide(from, to);
        up(to);
    }

private:
    QPoint toWindow(QPoint benchPoint) const
    {
        return m_lab.bench()->viewport()->mapTo(m_lab.form, benchPoint);
    }
    Lab& m_lab;
};

// The Windows build's Qt has no tablet support: the system gives it a pen as a mouse.
constexpr char NoTabletEvents[] = "this Qt has no tablet events; a pen comes as a mouse";

/// Sends the pen's events as a tablet driver does, through Qt's window-system interface.
class Pen
{
public:
    explicit Pen(Lab& lab, QPointingDevice::PointerType end = QPointingDevice::PointerType::Pen)
        : m_lab(lab), m_device(device(end))
    {
    }

    void send(QPoint benchPoint, Qt::MouseButtons buttons)
    {
        const QPointF local = m_lab.bench()->viewport()->mapTo(m_lab.form, benchPoint);
        const QPointF global = m_lab.form->mapToGlobal(local);
        QWindowSystemInterface::handleTabletEvent(m_lab.window(), m_device, local, global, buttons,
                                                  buttons ? 0.8 : 0.0, 0, 0, 0, 0, 0);
        QWindowSystemInterface::flushWindowSystemEvents();
        settle();
    }
    /// Tip (and barrel) down at @p from, moved in steps to @p to, everything up there.
    void drag(QPoint from, QPoint to, Qt::MouseButtons buttons)
    {
        send(from, Qt::NoButton);
        send(from, buttons);
        const int steps = 4;
        for (int step = 1; step <= steps; ++step)
            send(from + (to - from) * step / steps, buttons);
        send(to, Qt::NoButton);
    }

private:
    static const QPointingDevice* device(QPointingDevice::PointerType end)
    {
        static std::map<QPointingDevice::PointerType, QPointingDevice*> devices;
        QPointingDevice*& device = devices[end];
        if (!device) {
            device = new QPointingDevice(
                QStringLiteral("board pen"), 1000 + int(end), QInputDevice::DeviceType::Stylus, end,
                QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3,
                QString(), QPointingDeviceUniqueId(), QCoreApplication::instance());
            QWindowSystemInterface::registerInputDevice(device);
        }
        return device;
    }
    Lab& m_lab;
    const QPointingDevice* m_device;
};

bool lampLit(const Lab& lab, const TTestCircuit* circuit)
{
    return mismatches(lab, picture("LAMBON5"), Lab::at(circuit, TTestCircuit::LampPlace)) == 0;
}

QPoint seatedPlace(const TTestCircuit* circuit)
{
    return circuit->BoundsRect().topLeft() + TTestCircuit::SeatPlace;
}

/// What the pupil sees of the focus frame: a dot at the object's top-left pixel, inverted.
bool frameShows(const Lab& lab, const toolkit::TGraphicControl* object, QRgb unframed)
{
    return lab.pixel(object, {0, 0}) == (unframed ^ 0x00ffffffu);
}

/// Switches the one-button board's hold on for the workbenches made meanwhile.
struct WhiteboardOption
{
    explicit WhiteboardOption(bool on) { toolkit::InputOptions().whiteboardHold = on; }
    ~WhiteboardOption() { toolkit::InputOptions().whiteboardHold = false; }
};

} // namespace

class TestDevices : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(!toolkit::TDragManager::Instance().InProgress()); }

    void touchExperiment()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        Finger finger(lab);

        // Touched and moved at once: the strip is carried aside, and that is its rest place.
        finger.touchAndMove(Lab::at(copper, {5, 5}), aside);
        QCOMPARE(copper->BoundsRect().topLeft(), aside - QPoint(5, 5));
        QCOMPARE(QPoint(copper->RestLeft(), copper->RestTop()), aside - QPoint(5, 5));

        // Held still: the frame shows when the hold takes, before the finger moves.
        const QRgb corner = lab.pixel(copper, {0, 0});
        finger.hold(Lab::at(copper, {5, 5}));
        QVERIFY(toolkit::TDragManager::Instance().InProgress());
        QVERIFY(frameShows(lab, copper, corner));
        finger.slide(Lab::at(copper, {5, 5}), Lab::at(circuit, contacts));
        finger.up(Lab::at(circuit, contacts));
        QCOMPARE(circuit->Sample(), copper);
        QCOMPARE(copper->BoundsRect().topLeft(), seatedPlace(circuit));
        QCOMPARE(mismatches(lab, picture("COPPER5"), seatedPlace(circuit)), 0);

        // A tap on the switch lights the lamp; a tap on the strip takes it out again.
        finger.tap(Lab::at(circuit, rocker));
        QVERIFY(circuit->SwitchOn());
        QVERIFY(lampLit(lab, circuit));
        QCOMPARE(lab.recorders.sound->played.size(), 1);
        finger.tap(Lab::at(copper, {5, 5}));
        QCOMPARE(circuit->Sample(), nullptr);
        QCOMPARE(copper->BoundsRect().topLeft(), aside - QPoint(5, 5));
        QVERIFY(!lampLit(lab, circuit));
    }

    void touchDiscardsCircuitWithItsStrip()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        seat(lab, copper, circuit);
        QCOMPARE(circuit->Sample(), copper);

        Finger(lab).holdAndDrag(Lab::at(circuit, battery), overBox);
        QVERIFY(lab.objects<TTestCircuit>().empty());
        QVERIFY(lab.objects<TMatterial>().empty());
        QCOMPARE(lab.objects<TWastesBox>().size(), size_t(1));
    }

    void touchCancels_data()
    {
        QTest::addColumn<bool>("secondFinger");
        QTest::newRow("a second finger") << true;
        QTest::newRow("the system cancels") << false;
    }
    void touchCancels()
    {
        QFETCH(bool, secondFinger);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        Finger finger(lab);
        finger.touchAndMove(Lab::at(copper, {5, 5}), aside);
        const QPoint place = copper->BoundsRect().topLeft();
        const QRgb corner = lab.pixel(copper, {0, 0});

        // Held and dragged over the contacts, which would take it.
        finger.hold(Lab::at(copper, {5, 5}));
        finger.slide(Lab::at(copper, {5, 5}), Lab::at(circuit, contacts));
        QVERIFY(toolkit::TDragManager::Instance().Active());
        QCOMPARE(toolkit::TDragManager::Instance().Target(), circuit);
        if (secondFinger) {
            QTest::touchEvent(lab.window(), touchScreen())
                .stationary(0)
                .press(1, lab.bench()->viewport()->mapTo(lab.form, aside), lab.window());
            settle();
        } else {
            QWindowSystemInterface::handleTouchCancelEvent<
                QWindowSystemInterface::SynchronousDelivery>(lab.window(), touchScreen());
            settle();
        }
        QVERIFY(!toolkit::TDragManager::Instance().InProgress());
        QCOMPARE(lab.pixel(copper, {0, 0}), corner);
        // Whatever the fingers do until they all lift, nothing moves.
        if (secondFinger) {
            finger.moveTo(Lab::at(circuit, contacts) + QPoint(3, 3));
            QTest::touchEvent(lab.window(), touchScreen())
                .release(0, lab.bench()->viewport()->mapTo(lab.form, Lab::at(circuit, contacts)),
                         lab.window())
                .release(1, lab.bench()->viewport()->mapTo(lab.form, aside), lab.window());
            settle();
        }
        QCOMPARE(circuit->Sample(), nullptr);
        QCOMPARE(copper->BoundsRect().topLeft(), place);
        QVERIFY(!toolkit::TDragManager::Instance().InProgress());
    }

    /// What a finger that stays within its jitter tolerance does.
    void touchStaysStill_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QPoint>("wobble");
        QTest::newRow("tap") << false << QPoint(0, 0);
        QTest::newRow("tap, wobbling") << false << QPoint(1, -1);
        QTest::newRow("hold and lift") << true << QPoint(0, 0);
        QTest::newRow("hold and lift, wobbling") << true << QPoint(-1, 1);
    }
    void touchStaysStill()
    {
        QFETCH(bool, held);
        QFETCH(QPoint, wobble);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        const int tolerance = toolkit::TInputDevices::Of(*lab.bench())->Touch().JitterTolerance();
        QVERIFY(tolerance > toolkit::DefaultDragThreshold);
        // As far as the finger may wander and stay still: past the mouse's drag threshold.
        const QPoint wander = wobble * (tolerance - 1);
        const QPoint onSwitch = Lab::at(circuit, rocker);
        const QRgb corner = lab.pixel(circuit, {0, 0});
        Finger finger(lab);
        finger.down(onSwitch);
        if (held) {
            QTest::qWait(touchHoldTime + holdMargin);
            settle();
            QVERIFY(frameShows(lab, circuit, corner));
        }
        finger.moveTo(onSwitch + wander);
        QVERIFY(!toolkit::TDragManager::Instance().Active());
        finger.up(onSwitch + wander);

        // A tap clicks the switch; a hold was a right click: nothing but the frame, gone again.
        QCOMPARE(circuit->SwitchOn(), !held);
        QCOMPARE(circuit->BoundsRect().topLeft(), QPoint(1, 1));
        QCOMPARE(lab.pixel(circuit, {0, 0}), corner);
        QCOMPARE(lab.recorders.sound->played.size(), held ? 0 : 1);
    }

    void touchPastToleranceIsAHandMove()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        const int tolerance = toolkit::TInputDevices::Of(*lab.bench())->Touch().JitterTolerance();
        const QPoint grab = Lab::at(circuit, battery);
        Finger finger(lab);
        finger.down(grab);
        finger.moveTo(grab + QPoint(tolerance, 0));
        // Moving has decided it: waiting now makes no hold.
        QTest::qWait(touchHoldTime + holdMargin);
        finger.up(grab + QPoint(tolerance, 0));
        QVERIFY(!toolkit::TDragManager::Instance().InProgress());
        QCOMPARE(circuit->BoundsRect().topLeft(), QPoint(1 + tolerance, 1));
    }

    void touchOnTheMenu()
    {
        Lab lab;
        QAction* picked = nullptr;
        QObject::connect(lab.form->Substancespopup, &QMenu::triggered,
                         [&picked](QAction* action) { picked = action; });
        whenPopupOpens([](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu);
            const QPoint item = menu->actionGeometry(menu->actions().at(4)).center();
            QTest::touchEvent(menu->windowHandle(), touchScreen())
                .press(0, item, menu->windowHandle());
            QTest::touchEvent(menu->windowHandle(), touchScreen())
                .release(0, item, menu->windowHandle());
        });
        const QPoint button = lab.form->SubstancesSB->geometry().center();
        QTest::touchEvent(lab.window(), touchScreen()).press(0, button, lab.window());
        QTest::touchEvent(lab.window(), touchScreen()).release(0, button, lab.window());
        settle();
        QCOMPARE(picked, lab.form->CMCopper);
        QCOMPARE(lab.objects<TCopper>().size(), size_t(1));
    }

    void jitterFollowsTheScreensMillimetre_data()
    {
        QTest::addColumn<double>("dotsPerInch");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 dpi desktop") << 96.0 << 9;
        QTest::newRow("fine 200 dpi panel") << 200.0 << 20;
        QTest::newRow("coarse: never below the mouse's threshold") << 40.0 << 6;
        QTest::newRow("screen without a size") << 0.0 << 9;
    }
    void jitterFollowsTheScreensMillimetre()
    {
        QFETCH(double, dotsPerInch);
        QFETCH(int, pixels);
        QCOMPARE(toolkit::FingerJitterPixels(dotsPerInch), pixels);
    }

    void pen_data()
    {
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<bool>("eraser");
        QTest::addColumn<bool>("seated");
        QTest::addColumn<bool>("moved");
        QTest::newRow("tip: a hand-move")
            << Qt::MouseButtons(Qt::LeftButton) << false << false << true;
        // Drivers report the side switch as either button.
        QTest::newRow("side button as right: the right-button drag")
            << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << false << true << false;
        QTest::newRow("side button as middle: the right-button drag")
            << Qt::MouseButtons(Qt::LeftButton | Qt::MiddleButton) << false << true << false;
        QTest::newRow("eraser: nothing")
            << Qt::MouseButtons(Qt::LeftButton) << true << false << false;
    }
    void pen()
    {
        if (!QT_CONFIG(tabletevent))
            QSKIP(NoTabletEvents);
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(bool, eraser);
        QFETCH(bool, seated);
        QFETCH(bool, moved);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        lab.drag(Qt::LeftButton, Lab::at(copper, {5, 5}), aside);
        const QPoint place = copper->BoundsRect().topLeft();

        Pen pen(lab,
                eraser ? QPointingDevice::PointerType::Eraser : QPointingDevice::PointerType::Pen);
        pen.drag(Lab::at(copper, {5, 5}), Lab::at(circuit, contacts), buttons);
        QCOMPARE(circuit->Sample() == copper, seated);
        QCOMPARE(copper->BoundsRect().topLeft() == place, !seated && !moved);
        if (moved)
            QCOMPARE(copper->BoundsRect().topLeft(), Lab::at(circuit, contacts) - QPoint(5, 5));
        QCOMPARE(circuit->BoundsRect().topLeft(), QPoint(1, 1));
    }

    void penTipTapsTheSwitch()
    {
        if (!QT_CONFIG(tabletevent))
            QSKIP(NoTabletEvents);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        Pen pen(lab);
        pen.send(Lab::at(circuit, rocker), Qt::LeftButton);
        pen.send(Lab::at(circuit, rocker), Qt::NoButton);
        QVERIFY(circuit->SwitchOn());
        QCOMPARE(lab.recorders.sound->played.size(), 1);
    }

    void whiteboardHold_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("releasedSooner");
        QTest::addColumn<QPoint>("wobble");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("held still: seated") << true << false << QPoint(0, 0) << "seated";
        QTest::newRow("held with a wobble: seated") << true << false << QPoint(2, -2) << "seated";
        QTest::newRow("moved sooner: a hand-move") << true << false << QPoint(15, 0) << "carried";
        QTest::newRow("released sooner: a click") << true << true << QPoint(0, 0) << "stays";
        QTest::newRow("without the option: a hand-move")
            << false << false << QPoint(0, 0) << "carried";
    }
    void whiteboardHold()
    {
        QFETCH(bool, option);
        QFETCH(bool, releasedSooner);
        QFETCH(QPoint, wobble);
        QFETCH(QString, outcome);
        WhiteboardOption whiteboard(option);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        lab.drag(Qt::LeftButton, Lab::at(copper, {5, 5}), aside);
        const QPoint place = copper->BoundsRect().topLeft();
        const QPoint grab = Lab::at(copper, {5, 5});
        const QRgb corner = lab.pixel(copper, {0, 0});

        lab.move(grab);
        lab.press(Qt::LeftButton, grab);
        if (releasedSooner)
            lab.release(Qt::LeftButton, grab);
        lab.move(grab + wobble);
        QTest::qWait(whiteboardHoldTime + holdMargin);
        settle();
        // The frame shows when the hold turns, before anything moves.
        const bool turned = outcome == QLatin1String("seated");
        QCOMPARE(frameShows(lab, copper, corner), turned);
        QCOMPARE(toolkit::TDragManager::Instance().InProgress(), turned);
        const QPoint target = Lab::at(circuit, contacts);
        for (int step = 1; step <= 4; ++step)
            lab.move(grab + (target - grab) * step / 4);
        if (!releasedSooner)
            lab.release(Qt::LeftButton, target);

        QCOMPARE(circuit->Sample() == copper, turned);
        if (turned)
            QCOMPARE(copper->BoundsRect().topLeft(), seatedPlace(circuit));
        else if (outcome == QLatin1String("carried"))
            QCOMPARE(copper->BoundsRect().topLeft(), target - QPoint(5, 5));
        else
            QCOMPARE(copper->BoundsRect().topLeft(), place);
    }

    /// A still finger, or a still press on the one-button board, becomes the right button at its
    /// time: let go just before, it was a click; still down just after, the strip is dragged.
    void holdTakesAtItsTime_data()
    {
        QTest::addColumn<bool>("finger"); // or the board's press
        QTest::addColumn<int>("holdTime");
        QTest::addColumn<bool>("pastIt");
        QTest::newRow("finger lifted just before") << true << touchHoldTime << false;
        QTest::newRow("finger held just past") << true << touchHoldTime << true;
        QTest::newRow("board released just before") << false << whiteboardHoldTime << false;
        QTest::newRow("board held just past") << false << whiteboardHoldTime << true;
    }
    void holdTakesAtItsTime()
    {
        QFETCH(bool, finger);
        QFETCH(int, holdTime);
        QFETCH(bool, pastIt);
        WhiteboardOption whiteboard(!finger);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        lab.drag(Qt::LeftButton, Lab::at(copper, {5, 5}), aside);
        const QPoint place = copper->BoundsRect().topLeft();
        const QPoint grab = Lab::at(copper, {5, 5});
        const QPoint target = Lab::at(circuit, contacts);
        const QRgb corner = lab.pixel(copper, {0, 0});
        Finger touch(lab);

        // Let go just before: timed from before the press, so a machine slow to handle it can
        // only make the wait look longer. Looked at just past: timed from once the press was
        // handled (the hold's timer started then), so a slow machine can only make it later.
        QElapsedTimer held;
        held.start();
        if (finger) {
            touch.down(grab);
        } else {
            lab.move(grab);
            lab.press(Qt::LeftButton, grab);
        }
        if (pastIt)
            held.start();
        const int wait = holdTime + (pastIt ? holdMargin : -holdMargin);
        QTest::qWait(int(std::max<qint64>(0, wait - held.elapsed())));
        // Qt may fire a timer this long a little early; a machine that stalled past that cannot
        // tell a hold on time from an early one.
        if (!pastIt && held.elapsed() > holdTime * 95 / 100)
            QSKIP("the machine stalled past the hold time before the release");
        QCOMPARE(toolkit::TDragManager::Instance().InProgress(), pastIt);
        settle();
        QCOMPARE(frameShows(lab, copper, corner), pastIt);

        if (!pastIt) {
            if (finger)
                touch.up(grab);
            else
                lab.release(Qt::LeftButton, grab);
            QVERIFY(!toolkit::TDragManager::Instance().InProgress());
            QCOMPARE(copper->BoundsRect().topLeft(), place);
            QCOMPARE(lab.pixel(copper, {0, 0}), corner);
            return;
        }
        if (finger) {
            touch.slide(grab, target);
            touch.up(target);
        } else {
            for (int step = 1; step <= 4; ++step)
                lab.move(grab + (target - grab) * step / 4);
            lab.release(Qt::LeftButton, target);
        }
        QCOMPARE(circuit->Sample(), copper);
        QCOMPARE(copper->BoundsRect().topLeft(), seatedPlace(circuit));
    }
};

QTEST_MAIN(TestDevices)
#include "tst_devices.moc"
