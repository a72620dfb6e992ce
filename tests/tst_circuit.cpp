// SPDX-License-Identifier: GPL-3.0-or-later
// The test circuit as the pupil sees it: where a press flips the switch or grabs the circuit, the
// lamp and switch drawn for each state, the click after the new picture, moves, right-button
// drags, and the circuit whose picture failed to load.

#include "testmain.h"
#include "testsupport.h"

#include "Pictures.h"
#include "TApplication.h"
#include "TDragManager.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QPainter>

using namespace testsupport;

namespace {

/// The circuit as drawn on the workbench: its picture with the switch and lamp composed in.
QImage circuitPicture(bool switchClosed, bool lampLit)
{
    // The parts are laid at the program's own SwitchPlace and LampPlace. The key colour around the
    // circuit stays in the picture, so compare it with `seeThrough` set, or whatever lies behind
    // the circuit counts as wrong.
    QImage shown = picture("TESTCIRCUIT5");
    QPainter painter(&shown);
    painter.drawImage(TTestCircuit::SwitchPlace,
                      picture(switchClosed ? "SWITCHON5" : "SWITCHOFF5"));
    painter.drawImage(TTestCircuit::LampPlace, picture(lampLit ? "LAMBON5" : "LAMBOFF5"));
    return shown;
}

// Flips the three colour channels and makes the result opaque, as Lab::pixel() gives it: white,
// 0xffffffff, becomes black, 0xff000000.
QRgb inverted(QRgb colour)
{
    return (colour ^ 0x00ffffffu) | 0xff000000u;
}

// In workbench pixels and worked out anew at each call, so it is right again after the circuit has
// moved.
QPoint switchPlace(const TTestCircuit* circuit)
{
    return Lab::at(circuit, TTestCircuit::SwitchPlace);
}

QPoint lampPlace(const TTestCircuit* circuit)
{
    return Lab::at(circuit, TTestCircuit::LampPlace);
}

// Both points are in the circuit's client pixels and go through Lab::at() before use. A left press
// on the first flips the switch, on the second it grabs the circuit.
const QPoint rocker(330, 85);
const QPoint battery(40, 120);

} // namespace

// The expected pictures are read from the program's own resources, so the tests judge which
// picture is shown, where and when, and not how it is drawn.
class TestCircuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The state checks below rest on the pictures telling the states apart.
        QVERIFY(picture("LAMBON5") != picture("LAMBOFF5"));
        QVERIFY(picture("SWITCHON5") != picture("SWITCHOFF5"));
    }

    // Runs after each test and each data row. The drag manager is one instance for the whole
    // program, so a drag left open would reach into the next test's Lab.
    void cleanup() { QVERIFY(!toolkit::TDragManager::Instance().InProgress()); }

    void pressOnTheCircuit_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("flips");
        QTest::addColumn<bool>("grabs");
        const auto left = Qt::LeftButton;
        // Both corners belong to the rocker, which makes it 91 by 30 pixels: columns 286 to 376
        // and rows 70 to 99.
        QTest::newRow("rocker top-left corner") << left << QPoint(286, 70) << true << false;
        QTest::newRow("rocker bottom-right corner") << left << QPoint(376, 99) << true << false;
        QTest::newRow("right of the rocker") << left << QPoint(377, 80) << false << false;
        // Where the rocker covers the switch body the rocker wins. One row past its last, from 100
        // on, the same body is a place to grab.
        QTest::newRow("rocker over the switch body") << left << QPoint(300, 90) << true << false;
        QTest::newRow("switch body under the rocker") << left << QPoint(300, 100) << false << true;
        QTest::newRow("lamp base") << left << QPoint(170, 150) << false << true;
        QTest::newRow("battery") << left << QPoint(40, 120) << false << true;
        QTest::newRow("battery bottom-right corner") << left << QPoint(80, 181) << false << true;
        // From here to the white area the press lies on the circuit but neither flips nor grabs.
        QTest::newRow("just above the battery") << left << QPoint(40, 47) << false << false;
        QTest::newRow("wire") << left << QPoint(100, 7) << false << false;
        QTest::newRow("left contact") << left << QPoint(158, 8) << false << false;
        QTest::newRow("bulb") << left << QPoint(173, 100) << false << false;
        QTest::newRow("white area") << left << QPoint(200, 60) << false << false;
        // The two places that answer the left button, pressed with another one: nothing may
        // happen.
        QTest::newRow("middle button on the rocker")
            << Qt::MiddleButton << QPoint(330, 85) << false << false;
        QTest::newRow("middle button on the battery")
            << Qt::MiddleButton << QPoint(40, 120) << false << false;
    }

    void pressOnTheCircuit()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, point);
        QFETCH(bool, flips);
        QFETCH(bool, grabs);
        Lab lab;
        // Two circuits: the one pressed lies in front, its battery over the other's lamp base, so
        // the pixels there tell which of the two is in front.
        auto* pressed = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // Moves the circuit from (1, 1) to (129, 1). The release sends it to the back, but the
        // circuit added next goes behind it, so it is in front when the press comes.
        lab.drag(Qt::LeftButton, Lab::at(pressed, battery),
                 Lab::at(pressed, battery) + QPoint(128, 0));
        lab.add<TTestCircuit>(lab.form->CMCircuit);
        const QPoint place(129, 1);
        // In the front circuit this is the client point (42, 150), on its battery; in the one at
        // (1, 1) it is (170, 150), on the lamp base.
        const QPoint overlap(171, 151);
        const QImage shown = circuitPicture(false, false);
        // Lab::pixel() gives opaque colours, so the alpha of the picture's pixel is set to match.
        const QRgb frontColour = shown.pixel(overlap - place) | 0xff000000u;
        const QRgb backColour = shown.pixel(overlap - QPoint(1, 1)) | 0xff000000u;
        // If the two colours were equal, the checks of the stacking order would pass whatever the
        // order was.
        QVERIFY(frontColour != backColour);
        QCOMPARE(lab.pixel(overlap), frontColour);

        const QPoint at = place + point;
        lab.move(at);
        lab.press(button, at);
        // The button is still down. A grabbed circuit follows by the same (20, 10); a flip or a
        // press on a dead spot must leave it in place.
        lab.move(at + QPoint(20, 10));
        QCOMPARE(mismatches(lab, circuitPicture(flips, false),
                            place + (grabs ? QPoint(20, 10) : QPoint()), true),
                 0);
        lab.release(button, at); // where a hand-move began, so it ends where it started

        QCOMPARE(lab.recorders.sound->played.size(), flips ? 1 : 0);
        // Checked at the starting place again, since the release took a grabbed circuit back
        // there. The switch must keep its state after the button is up.
        QCOMPARE(mismatches(lab, picture(flips ? "SWITCHON5" : "SWITCHOFF5"),
                            place + TTestCircuit::SwitchPlace),
                 0);
        // Whatever the press did, the release sent the circuit behind the other one.
        QCOMPARE(lab.pixel(overlap), backColour);
    }

    void lampAndSwitchShowTheState_data()
    {
        QTest::addColumn<int>("flips");
        QTest::addColumn<bool>("copperSeated");
        QTest::newRow("open, nothing seated") << 0 << false;
        QTest::newRow("closed, nothing seated") << 1 << false;
        QTest::newRow("open, copper seated") << 0 << true;
        QTest::newRow("closed, copper seated") << 1 << true;
        // The second flip must put the lamp out although the copper is still in the contacts.
        QTest::newRow("closed and opened again, copper seated") << 2 << true;
    }

    void lampAndSwitchShowTheState()
    {
        QFETCH(int, flips);
        QFETCH(bool, copperSeated);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        if (copperSeated)
            seat(lab, lab.add<TCopper>(lab.form->CMCopper), circuit);
        for (int i = 0; i < flips; ++i)
            lab.click(Qt::LeftButton, Lab::at(circuit, rocker));
        // The switch starts open, so an odd number of clicks leaves it closed.
        const bool closed = flips % 2 == 1;
        QCOMPARE(
            mismatches(lab, picture(closed ? "SWITCHON5" : "SWITCHOFF5"), switchPlace(circuit)), 0);
        QCOMPARE(mismatches(lab, picture(closed && copperSeated ? "LAMBON5" : "LAMBOFF5"),
                            lampPlace(circuit)),
                 0);
        // One sound for each flip; seating the copper adds none.
        QCOMPARE(lab.recorders.sound->played.size(), flips);
    }

    void newPictureIsShownBeforeTheClick()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        seat(lab, lab.add<TCopper>(lab.form->CMCopper), circuit);
        // mismatches() returns a count or -1, so -2 still standing at the end shows that the sound
        // was not played at all.
        int lampWrong = -2;
        int switchWrong = -2;
        // Called at the moment the sound starts. The screen must show the new state by then and
        // not first when the click is over.
        lab.recorders.sound->onPlay = [&] {
            lampWrong = mismatches(lab, picture("LAMBON5"), lampPlace(circuit));
            switchWrong = mismatches(lab, picture("SWITCHON5"), switchPlace(circuit));
        };
        lab.click(Qt::LeftButton, Lab::at(circuit, rocker));
        QCOMPARE(lab.recorders.sound->played, QStringList{"Click.wav"});
        QCOMPARE(lampWrong, 0);
        QCOMPARE(switchWrong, 0);
    }

    void doubleClickFlipsTwice()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // Qt reports the second press of a double click as an event of its own kind. It has to
        // flip the switch like any press, so the switch ends open after two sounds.
        lab.doubleClick(Qt::LeftButton, Lab::at(circuit, rocker));
        QCOMPARE(lab.recorders.sound->played, (QStringList{"Click.wav", "Click.wav"}));
        QCOMPARE(mismatches(lab, picture("SWITCHOFF5"), switchPlace(circuit)), 0);
    }

    void handPointerOnlyOverTheRocker_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("hand");
        QTest::newRow("rocker top-left corner") << QPoint(286, 70) << true;
        QTest::newRow("rocker bottom-right corner") << QPoint(376, 99) << true;
        QTest::newRow("left of the rocker") << QPoint(285, 80) << false;
        QTest::newRow("right of the rocker") << QPoint(377, 80) << false;
        QTest::newRow("switch body") << QPoint(300, 100) << false;
        // The battery can be grabbed, but the pointer does not tell so: the hand belongs to the
        // rocker.
        QTest::newRow("battery") << QPoint(40, 120) << false;
    }

    void handPointerOnlyOverTheRocker()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, hand);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // Coming from the rocker, so a hand that is not taken back shows. (A move to where the
        // pointer already is counts for nothing, so it starts off the circuit.)
        lab.move(QPoint(450, 20));
        lab.move(Lab::at(circuit, rocker));
        QCOMPARE(circuit->Cursor(), toolkit::crHandPoint);
        lab.move(Lab::at(circuit, point));
        QCOMPARE(circuit->Cursor(), hand ? toolkit::crHandPoint : toolkit::crDefault);
        // What the pupil sees is the viewport's cursor, so it is checked along with the circuit's
        // own setting.
        QCOMPARE(lab.bench()->viewport()->cursor().shape(),
                 hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void movesPastTheLeftAndTopEdges()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        const QPoint grab = Lab::at(circuit, battery);
        lab.drag(Qt::LeftButton, grab, grab - QPoint(80, 90)); // the pointer ends over the panel
        // (-79, -89): the circuit is not held back at the edges. mismatches() counts the part
        // still in sight.
        const QPoint place(1 - 80, 1 - 90);
        QCOMPARE(circuit->BoundsRect().topLeft(), place);
        QCOMPARE(mismatches(lab, circuitPicture(false, false), place, true), 0);
        // Nothing is left where the switch was.
        QImage white(94, 74, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(mismatches(lab, white, QPoint(285, 64)), 0);
    }

    void handMoveCarriesTheSeatedSampleOnly()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        seat(lab, lab.add<TCopper>(lab.form->CMCopper), circuit);
        // Appears at (1, 1), in front of the circuit and away from its contacts, so it looks much
        // like a part of it but is not paired with it.
        lab.add<TIron>(lab.form->CMIron); // merely lies on the circuit
        const QPoint grab = Lab::at(circuit, battery);
        lab.drag(Qt::LeftButton, grab, grab + QPoint(100, 30));
        QCOMPARE(circuit->BoundsRect().topLeft(), QPoint(101, 31));
        // The seat is worked out from the circuit's new place, so this holds if the copper moved
        // by the same (100, 30).
        QCOMPARE(mismatches(lab, picture("COPPER5"), Lab::at(circuit, TTestCircuit::SeatPlace)), 0);
        QCOMPARE(mismatches(lab, picture("IRON5"), QPoint(1, 1)), 0);
        QCOMPARE(lab.recorders.sound->played.size(), 0);
    }

    void shortRightPressAsksNoTarget_data()
    {
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<bool>("discarded");
        QTest::newRow("click") << QPoint(0, 0) << false;
        // The press may wander 4 pixels along each axis and still be a click. The axes are judged
        // apart: (4, 4) is more than 5 pixels away in a straight line and yet no drag, while (5,
        // 0) is one.
        QTest::newRow("4 right, over the box") << QPoint(4, 0) << false;
        QTest::newRow("4 down") << QPoint(0, 4) << false;
        QTest::newRow("4,4 diagonal, over the box") << QPoint(4, 4) << false;
        QTest::newRow("5 right, over the box") << QPoint(5, 0) << true;
    }

    void shortRightPressAsksNoTarget()
    {
        QFETCH(QPoint, moved);
        QFETCH(bool, discarded);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // The box right beside the circuit: any target asked there would open its lid.
        auto* box = lab.objects<TWastesBox>().front();
        // Held at its point (50, 60), the box comes to column 386. The circuit at (1, 1) is 384
        // wide and ends at column 384, which leaves one free column between them.
        lab.drag(Qt::LeftButton, Lab::at(box, {50, 60}), QPoint(386 + 50, 1 + 60));
        QCOMPARE(box->BoundsRect().topLeft(), QPoint(386, 1));
        const QImage before = shown(*lab.bench());

        // The circuit's last column, bench column 384. Four pixels to the right is 388, already
        // over the box, so a drag that began too early would show.
        const QPoint start = Lab::at(circuit, {383, 40});
        lab.move(start);
        lab.press(Qt::RightButton, start);
        // The focus frame: every other pixel of the outermost rows and columns inverted.
        QCOMPARE(lab.pixel(circuit, {0, 0}), inverted(before.pixel(1, 1)));
        QCOMPARE(lab.pixel(circuit, {383, 183}), inverted(before.pixel(384, 184)));
        QCOMPARE(lab.pixel(circuit, {1, 0}), before.pixel(2, 1) | 0xff000000u);
        if (!moved.isNull())
            lab.move(start + moved);
        lab.release(Qt::RightButton, start + moved);

        QCOMPARE(lab.objects<TTestCircuit>().size(), size_t(discarded ? 0 : 1));
        // A short press must leave no trace: the frame is gone and the circuit looks as before.
        if (!discarded)
            QCOMPARE(mismatches(lab, before, QPoint(0, 0)), 0);
        // The left half of the picture is the box with its lid closed. That holds in the
        // discarding row as well, where the lid has to close again after the drop.
        QCOMPARE(mismatches(lab, picture("WASTEBOX5").copy(0, 0, 100, 120), QPoint(386, 1), true),
                 0);
    }

    void escapeCancelsAnActiveDrag()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* box = lab.objects<TWastesBox>().front();
        const QImage before = shown(*lab.bench());
        const QPoint start = Lab::at(circuit, battery);
        const QPoint overBox = Lab::at(box, {50, 60});
        lab.move(start);
        lab.press(Qt::RightButton, start);
        // Ten pixels pass the 4-pixel limit, so the drag is active before it reaches the box.
        lab.move(start + QPoint(10, 0));
        lab.move(overBox);
        // The right half of the picture, with the lid open, proves that the box was taken as the
        // target before Escape is pressed.
        QCOMPARE(mismatches(lab, picture("WASTEBOX5").copy(100, 0, 100, 120),
                            box->BoundsRect().topLeft()),
                 0);

        lab.key(Qt::Key_Escape);
        QVERIFY(!toolkit::TDragManager::Instance().InProgress());
        // Lid closed again, frame gone, circuit in place.
        QCOMPARE(mismatches(lab, before, QPoint(0, 0)), 0);
        // The button was still down when Escape ended the drag. Its release over the box must not
        // throw the circuit away after all.
        lab.release(Qt::RightButton, overBox);
        QCOMPARE(lab.objects<TTestCircuit>().size(), size_t(1));
        QCOMPARE(mismatches(lab, before, QPoint(0, 0)), 0);
    }

    void stripOnTheLampStaysInSightWhenTheSwitchFlips()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        const QPoint onLamp = lampPlace(circuit) + QPoint(11, 23);
        // Held at its point (5, 5) and let go 5 pixels inside the target, the strip lands with its
        // corner on `onLamp`. A left drag does not seat it, so it merely covers part of the lamp.
        lab.drag(Qt::LeftButton, Lab::at(copper, {5, 5}), onLamp + QPoint(5, 5));
        QCOMPARE(copper->BoundsRect().topLeft(), onLamp);
        int hiddenWhileClicking = -2;
        // The flip redraws the circuit under the strip. The strip must be back on top by the time
        // the sound starts, and not just after the click.
        lab.recorders.sound->onPlay = [&] {
            hiddenWhileClicking = mismatches(lab, picture("COPPER5"), onLamp);
        };
        lab.click(Qt::LeftButton, Lab::at(circuit, rocker));
        QCOMPARE(hiddenWhileClicking, 0);
        QCOMPARE(mismatches(lab, picture("COPPER5"), onLamp), 0);
        QCOMPARE(mismatches(lab, picture("SWITCHON5"), switchPlace(circuit)), 0);
    }

    void noFrameStaysBehindAfterTheDrag_data()
    {
        QTest::addColumn<bool>("duringHandMove");
        QTest::newRow("right press while the circuit is moved by hand") << true;
        QTest::newRow("strip seated where it already lay") << false;
    }

    void noFrameStaysBehindAfterTheDrag()
    {
        QFETCH(bool, duringHandMove);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        if (duringHandMove) {
            // The left release that ends the hand-move repaints the circuit under the new frame.
            const QPoint grab = Lab::at(circuit, battery);
            lab.move(grab);
            lab.press(Qt::LeftButton, grab);
            lab.move(grab + QPoint(20, 10));
            // The right button goes down while the left one still holds the circuit, so the frame
            // of a right press appears during a hand-move.
            lab.press(Qt::RightButton, grab + QPoint(20, 10));
            lab.release(Qt::RightButton, grab + QPoint(20, 10));
            lab.release(Qt::LeftButton, grab + QPoint(20, 10));
            QCOMPARE(circuit->BoundsRect().topLeft(), QPoint(21, 11));
        } else {
            // The seat does not move the strip, and the circuit's redraw repaints under the frame.
            auto* zinc = lab.add<TZinc>(lab.form->CMZinc);
            const QPoint seatPlace = Lab::at(circuit, TTestCircuit::SeatPlace);
            // The left drag puts the zinc exactly where a seated strip lies, but does not seat it.
            // That is left to the right drag below.
            lab.drag(Qt::LeftButton, Lab::at(zinc, {5, 5}), seatPlace + QPoint(5, 5));
            QCOMPARE(zinc->BoundsRect().topLeft(), seatPlace);
            // Ten pixels down, enough to count as a drag. The drop seats the zinc, whose place is
            // already right, so no move of its own wipes the frame away.
            lab.drag(Qt::RightButton, seatPlace + QPoint(40, 5), seatPlace + QPoint(40, 15));
            QCOMPARE(circuit->Sample(), zinc);
        }
        // Keeps what is on the screen, repaints the whole visible bench and compares. A frame left
        // behind would be in the kept picture and missing from the repainted one.
        const QImage settled = shown(*lab.bench());
        lab.bench()->RepaintNow(settled.rect());
        QCOMPARE(mismatches(lab, settled, QPoint(0, 0)), 0);
    }

    void nothingBehindShowsThroughLampOrSwitch()
    {
        Lab lab;
        auto* behind = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* front = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // Released after its hand-move, the moved circuit goes to the back: its battery now lies
        // behind the front circuit's lamp, and its lamp behind the front one's switch.
        const QPoint grab = Lab::at(behind, battery);
        lab.drag(Qt::LeftButton, grab, grab + QPoint(150, 60));
        // Controls() runs from the back to the front, so front() is the rearmost object.
        QCOMPARE(lab.bench()->Controls().front(), behind);
        // Without this overlap there would be nothing behind the lamp to show through, and the
        // checks below would prove nothing.
        QVERIFY(behind->BoundsRect().intersects(QRect(lampPlace(front), QSize(90, 107))));
        // The white fill covers all of the lamp and switch but their last column and row.
        QCOMPARE(mismatches(lab, picture("LAMBOFF5").copy(0, 0, 89, 106), lampPlace(front)), 0);
        QCOMPARE(mismatches(lab, picture("SWITCHOFF5").copy(0, 0, 94, 74), switchPlace(front)), 0);
    }

    void pictureLessCircuit()
    {
        Lab lab;
        // Hidden before the circuit is added, because the picture is missed when the circuit is
        // made. It comes back when `hidden` goes out of scope.
        HiddenPictures hidden({"TESTCIRCUIT5"});
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        QCOMPARE(lab.recorders.messageBox->messages, QStringList{"Images not loaded"});
        // Without its picture the circuit falls back to the 64 x 64 outlined square.
        QCOMPARE(circuit->BoundsRect(), QRect(1, 1, 64, 64));
        QCOMPARE(mismatches(lab, outlineSquare(), QPoint(1, 1)), 0);

        // No switch to flip.
        lab.click(Qt::LeftButton, Lab::at(circuit, {32, 20}));
        lab.click(Qt::LeftButton, Lab::at(circuit, {62, 30}));
        QVERIFY(lab.recorders.sound->played.isEmpty());

        // No contacts: a strip dropped on it stays where it lay.
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        lab.drag(Qt::RightButton, Lab::at(copper, {70, 5}), Lab::at(circuit, {32, 40}));
        // Checked from both sides, as each partner keeps its own pointer to the other.
        QVERIFY(!copper->Circuit() && !circuit->Sample());
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(1, 1)), 0);

        // Still thrown away on the box.
        auto* box = lab.objects<TWastesBox>().front();
        lab.drag(Qt::RightButton, Lab::at(circuit, {32, 40}), Lab::at(box, {50, 60}));
        QVERIFY(lab.objects<TTestCircuit>().empty());
        QCOMPARE(lab.pixel({33, 41}), qRgb(255, 255, 255));
        // Still the one message from the start: clicks, redraws and the drag must not report the
        // missing picture again.
        QCOMPARE(lab.recorders.messageBox->messages.size(), 1);
    }

    // The bench never frees one of a seated pair on its own, but nothing may dangle if it did.
    void freeingOneOfAPairPartsIt_data()
    {
        QTest::addColumn<bool>("freeTheStrip");
        QTest::newRow("the seated strip freed") << true;
        QTest::newRow("the circuit freed") << false;
    }

    void freeingOneOfAPairPartsIt()
    {
        QFETCH(bool, freeTheStrip);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        seat(lab, copper, circuit);
        lab.click(Qt::LeftButton, Lab::at(circuit, rocker));
        QCOMPARE(circuit->Sample(), copper);
        // The lamp has to be lit first, so that its going dark below can be put down to the
        // strip's end.
        QCOMPARE(mismatches(lab, picture("LAMBON5"), lampPlace(circuit)), 0);

        if (freeTheStrip) {
            copper->Free();
            settle();
            // The circuit must drop its pointer to the freed strip and put the lamp out by itself,
            // with the switch still closed.
            QCOMPARE(circuit->Sample(), nullptr);
            QVERIFY(!circuit->ConductorIn());
            QCOMPARE(mismatches(lab, picture("LAMBOFF5"), lampPlace(circuit)), 0);
            // The contacts take another strip.
            auto* iron = lab.add<TIron>(lab.form->CMIron);
            seat(lab, iron, circuit);
            QCOMPARE(circuit->Sample(), iron);
        } else {
            // Noted while the pair is whole; the strip must stay there when its circuit goes.
            const QPoint seatedAt = copper->BoundsRect().topLeft();
            circuit->Free();
            settle();
            QCOMPARE(copper->Circuit(), nullptr);
            // A left press on it starts a hand-move now, not a release through the freed circuit.
            lab.drag(Qt::LeftButton, seatedAt + QPoint(40, 5), seatedAt + QPoint(40, 105));
            QCOMPARE(copper->BoundsRect().topLeft(), seatedAt + QPoint(0, 100));
        }
    }

    // The drag-over refuses these drops; the pairing itself must refuse them too, whoever asks.
    void seatingRefusesWhatIsTaken_data()
    {
        QTest::addColumn<bool>("stripSeatedElsewhere");
        QTest::newRow("a strip seated in another circuit") << true;
        QTest::newRow("contacts that hold a strip") << false;
    }

    void seatingRefusesWhatIsTaken()
    {
        QFETCH(bool, stripSeatedElsewhere);
        Lab lab;
        auto* first = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        seat(lab, copper, first);
        lab.click(Qt::LeftButton, Lab::at(first, rocker));
        auto* second = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // Places it beside the first, at 1 + 384 + 20 = 405, so the two do not overlap and the
        // first one's lamp stays in sight.
        second->SetLeft(first->Left() + first->Width() + 20);
        // Glass does not conduct, so the lamp would go dark if it took the copper's place.
        auto* glass = lab.add<TGlass>(lab.form->CMGlass);
        settle();
        const QPoint copperAt = copper->BoundsRect().topLeft();
        const QPoint glassAt = glass->BoundsRect().topLeft();

        // Calls Seat() directly, past the drag-over that would have refused already. A refusal is
        // a return of false.
        if (stripSeatedElsewhere)
            QVERIFY(!second->Seat(*copper));
        else
            QVERIFY(!first->Seat(*glass));
        settle();

        // The same checks serve both rows, since a refused seat changes nothing: the pair stays
        // whole on both sides, no strip moves and the lamp stays lit.
        QCOMPARE(first->Sample(), copper);
        QCOMPARE(copper->Circuit(), first);
        QCOMPARE(second->Sample(), nullptr);
        QCOMPARE(glass->Circuit(), nullptr);
        QCOMPARE(copper->BoundsRect().topLeft(), copperAt);
        QCOMPARE(glass->BoundsRect().topLeft(), glassAt);
        QVERIFY(first->ConductorIn());
        QCOMPARE(mismatches(lab, picture("LAMBON5"), lampPlace(first)), 0);
    }

    void pictureLessCircuitIsGrabbedOnlyOnItsBottomStrip_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("grabs");
        // The grab area of the outlined square starts at row 48 and takes in its last row and
        // column, 63. Row 47 and column 0 are outside it.
        QTest::newRow("top of the strip") << QPoint(30, 48) << true;
        QTest::newRow("bottom-right corner") << QPoint(63, 63) << true;
        QTest::newRow("just above the strip") << QPoint(30, 47) << false;
        QTest::newRow("left column") << QPoint(0, 60) << false;
    }

    void pictureLessCircuitIsGrabbedOnlyOnItsBottomStrip()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, grabs);
        Lab lab;
        HiddenPictures hidden({"TESTCIRCUIT5"});
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        const QPoint at = Lab::at(circuit, point);
        lab.drag(Qt::LeftButton, at, at + QPoint(40, 30));
        // (41, 31) if the press grabbed the circuit, otherwise still (1, 1).
        const QPoint place = QPoint(1, 1) + (grabs ? QPoint(40, 30) : QPoint());
        QCOMPARE(mismatches(lab, outlineSquare(), place), 0);
    }
};

BRENVIK_TEST_MAIN(TestCircuit)

#include "tst_circuit.moc"
