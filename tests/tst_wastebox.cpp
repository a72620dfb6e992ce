// SPDX-License-Identifier: GPL-3.0-or-later
// The waste box: its place and see-through parts, the lid during drags, what it takes and when it
// hears of it, its own hand-move, the box without its picture, and the whole experiment.

#include "testmain.h"
#include "testsupport.h"

#include "Pictures.h"
#include "TApplication.h"
#include "TDragManager.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QGuiApplication>
#include <QPainter>
#include <QToolButton>

using namespace testsupport;
using namespace testsupport::landmarks;

namespace {

// Runs a laboratory with simulated mouse and keyboard input and compares the bench pixel by pixel
// with images built from the program's own pictures. The two lid helpers cut the closed and the
// open box out of one picture, and benchMismatches paints a complete expected bench, so a leftover
// frame or a stray object counts as a difference. The tests build their own Lab, so positions
// start from the same fresh layout, while the drag manager is one shared instance that cleanup
// inspects between tests. Where input is sent in steps, the order is move, press, move, release,
// with pictures compared in between.
QImage closedLid()
{
    return picture("WASTEBOX5").copy(0, 0, 100, 120);
}

QImage openLid()
{
    return picture("WASTEBOX5").copy(100, 0, 100, 120);
}

/// The whole workbench as it should look: white, with these pictures at their places.
int benchMismatches(const Lab& lab, const std::vector<std::pair<QImage, QPoint>>& pictures)
{
    // The expected image has the size of the real viewport, so comparing from (0, 0) covers the
    // whole bench and also catches what should have vanished. Pictures are painted in list order,
    // so where two overlap the later one must be the one in front.
    QImage bench(lab.bench()->viewport()->size(), QImage::Format_RGB32);
    bench.fill(Qt::white);
    QPainter painter(&bench);
    for (const auto& [image, place] : pictures)
        painter.drawImage(place, image);
    // The painter has to let go of the image before it is compared.
    painter.end();
    return mismatches(lab, bench, QPoint(0, 0));
}

/// A box that tells the test when it hears that something was thrown in.
class RecordingBox : public TWastesBox
{
public:
    using TWastesBox::TWastesBox;
    // Left empty, the box behaves as its base class does; WMUser tests for that before calling.
    std::function<void()> onNotified;

protected:
    // The callback runs before the base class handles the message, so it sees the bench as it was
    // when the message arrived. Calling the base first would let its handling change what the test
    // records.
    void WMUser(toolkit::TMessage& message) override
    {
        if (onNotified)
            onNotified();
        TWastesBox::WMUser(message);
    }
};

// The box is 100 x 120 and the fresh viewport 540 x 343, so the bottom-right corner puts it at 540
// - 100 = 440 and 343 - 120 = 223.
const QPoint corner(440, 223); // the box's place on a fresh workbench

} // namespace

class TestWastebox : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. The drag manager outlives the
    // Lab, so a drag left running here would carry over into the next test.
    void cleanup() { QVERIFY(!toolkit::TDragManager::Instance().InProgress()); }

    void freshBoxInItsCornerSeeThrough()
    {
        Lab lab;
        // The corner constant is worked out from this size. If the bench changes, this check fails
        // first and explains the position failures that would follow.
        QCOMPARE(lab.bench()->viewport()->size(), QSize(540, 343));
        const auto boxes = lab.objects<TWastesBox>();
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front()->BoundsRect(), QRect(corner, QSize(100, 120)));
        QCOMPARE(benchMismatches(lab, {{closedLid(), corner}}), 0);

        // A strip under the box's top-left corner shows through where the lid is white.
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        // The strip is held 5 pixels in from its own corner, so dropping that point at corner +
        // (5, 7) puts its top-left at corner + (0, 2).
        lab.drag(Qt::LeftButton, Lab::at(copper, {5, 5}), corner + QPoint(5, 7));
        lab.click(Qt::LeftButton, corner + QPoint(50, 100)); // the box comes to the front
        const QImage lid = closedLid();
        const QImage strip = picture("COPPER5");
        // Starts as the plain strip; the loop then overwrites each pixel where the lid in front is
        // not white. The strip lies two rows below the box's top, so strip row y meets lid row y +
        // 2. This works as long as the strip fits inside the 100 x 120 lid from there.
        QImage expected = strip;
        int throughWhite = 0;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                const QRgb boxPixel = lid.pixel(x, y + 2);
                if (boxPixel != qRgb(255, 255, 255))
                    expected.setPixel(x, y, boxPixel);
                else
                    ++throughWhite;
            }
        }
        // Guards the comparison itself: with no white pixel nothing would show through, and with
        // nothing but white the box would not be seen covering the strip. Either way the next
        // check would prove little.
        QVERIFY(throughWhite > 0 && throughWhite < strip.width() * strip.height());
        QCOMPARE(mismatches(lab, expected, corner + QPoint(0, 2)), 0);
    }

    // Each row names what is dragged, how the drag ends and whether the box accepts it. The seated
    // strip is the one row with taken false: the box must refuse a strip pulled straight out of a
    // circuit, though it accepts the circuit together with that strip.
    void lidDuringADrag_data()
    {
        QTest::addColumn<QString>("dragged"); // strip, circuit, circuit with strip, seated strip
        QTest::addColumn<QString>("ending");  // leave, escape, drop
        QTest::addColumn<bool>("taken");
        QTest::newRow("free strip, moved off") << "strip"
                                               << "leave" << true;
        QTest::newRow("free strip, Esc") << "strip"
                                         << "escape" << true;
        QTest::newRow("free strip, dropped") << "strip"
                                             << "drop" << true;
        QTest::newRow("circuit, moved off") << "circuit"
                                            << "leave" << true;
        QTest::newRow("circuit, Esc") << "circuit"
                                      << "escape" << true;
        QTest::newRow("circuit, dropped") << "circuit"
                                          << "drop" << true;
        QTest::newRow("circuit with its strip, dropped") << "circuit with strip"
                                                         << "drop" << true;
        QTest::newRow("seated strip, dropped") << "seated strip"
                                               << "drop" << false;
    }

    // Drags with the right button and checks lid and cursor over the box, then ends the drag in
    // the row's way. What must be left follows from two values: a drop the box takes empties the
    // bench, and the other endings must restore the picture saved before the press.
    void lidDuringADrag()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, ending);
        QFETCH(bool, taken);
        Lab lab;
        TTestCircuit* circuit = nullptr;
        // "strip" alone gets no circuit, and "circuit" alone gets no copper. The two remaining
        // names get both, with the copper seated.
        if (dragged != "strip")
            circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = dragged == "circuit" ? nullptr : lab.add<TCopper>(lab.form->CMCopper);
        if (copper && circuit)
            seat(lab, copper, circuit);
        // The names decide where the drag takes hold. "circuit with strip" contains "circuit" and
        // is held by the battery, so the circuit moves; "seated strip" does not, so the strip
        // itself is held although a circuit is there.
        const QPoint start =
            dragged.contains("circuit") ? Lab::at(circuit, battery) : Lab::at(copper, {5, 5});
        // Saved before the press, so it holds no drag frame and shows the lid closed. It is the
        // reference for the endings that must change nothing.
        const QImage before = shown(*lab.bench());

        lab.move(start);
        lab.press(Qt::RightButton, start);
        lab.move(start + QPoint(10, 10));
        lab.move(overBox);
        QCOMPARE(mismatches(lab, taken ? openLid() : closedLid(), corner), 0);
        // The next check dereferences this pointer. A failed QVERIFY returns from the test, so a
        // missing override cursor is reported instead of crashing.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(),
                 taken ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        lab.move(overBox + QPoint(-10, 20)); // moving over the box keeps it open
        QCOMPARE(mismatches(lab, taken ? openLid() : closedLid(), corner), 0);

        // Both conditions are needed: dropping the seated strip on the box is a drop too, but it
        // must leave strip and circuit as they were.
        const bool discarded = ending == "drop" && taken;
        // The default release point is where the last move ended, still over the box. "drop" and
        // "escape" use it; "leave" replaces it.
        QPoint releaseAt = overBox + QPoint(-10, 20);
        if (ending == "leave") {
            releaseAt = QPoint(300, 300);
            lab.move(releaseAt);
            QCOMPARE(mismatches(lab, closedLid(), corner), 0);
        } else if (ending == "escape") {
            // Escape comes while the button is still down and the pointer over the box. The
            // release that follows lands on the box all the same and must discard nothing.
            lab.key(Qt::Key_Escape);
        }
        lab.release(Qt::RightButton, releaseAt);

        if (discarded) {
            QVERIFY(lab.objects<TTestCircuit>().empty());
            // The strip is checked apart from its circuit, so one left behind by a discarded
            // circuit would be found.
            QVERIFY(lab.objects<TMatterial>().empty());
            QCOMPARE(benchMismatches(lab, {{closedLid(), corner}}), 0);
        } else {
            // Lid closed, frame gone, everything where it was.
            QCOMPARE(mismatches(lab, before, QPoint(0, 0)), 0);
            // The picture cannot tell a seated strip from one merely lying at the same place, so
            // the link to the circuit is checked as well.
            if (copper && circuit)
                QCOMPARE(copper->Circuit(), circuit);
        }
    }

    // The expected lists fix the order as well as the content: the notice comes first, with
    // everything still on the workbench, and for a loaded circuit the strip is destroyed before
    // the circuit that held it.
    void boxHearsOfTheDiscardBeforeAnythingGoes_data()
    {
        QTest::addColumn<bool>("withCircuit");
        QTest::addColumn<bool>("withStrip");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("free strip")
            << false << true << QStringList{"notified; on the workbench: strip", "strip destroyed"};
        QTest::newRow("circuit") << true << false
                                 << QStringList{"notified; on the workbench: circuit",
                                                "circuit destroyed"};
        QTest::newRow("circuit with its strip")
            << true << true
            << QStringList{"notified; on the workbench: circuit strip", "strip destroyed",
                           "circuit destroyed"};
    }

    void boxHearsOfTheDiscardBeforeAnythingGoes()
    {
        QFETCH(bool, withCircuit);
        QFETCH(bool, withStrip);
        QFETCH(QStringList, expected);
        QStringList log; // outlives the workbench, whose end destroys what is left on it
        Lab lab;
        // A second box beside the one the bench already has. It stands at (420, 10) and ends at y
        // = 130, well above the other at y = 223, so the two cannot overlap and a drop on it
        // reaches the recording box.
        auto* box = new RecordingBox(lab.bench());
        box->SetParent(lab.bench());
        box->SetLeft(420);
        box->SetTop(10);
        settle();

        TTestCircuit* circuit = withCircuit ? lab.add<TTestCircuit>(lab.form->CMCircuit) : nullptr;
        TCopper* copper = withStrip ? lab.add<TCopper>(lab.form->CMCopper) : nullptr;
        if (circuit && copper)
            seat(lab, copper, circuit);
        // The circuit goes in first, which gives the "circuit strip" word order in the notice.
        // Destruction order is logged by the signals and does not depend on this list.
        std::vector<std::pair<toolkit::TGraphicControl*, QString>> tracked;
        if (circuit)
            tracked.emplace_back(circuit, "circuit");
        if (copper)
            tracked.emplace_back(copper, "strip");
        // The name is copied into the lambda, as a structured binding cannot portably be captured
        // directly; the log is captured by reference and so must outlive the tracked objects.
        for (const auto& [object, name] : tracked)
            connect(object, &QObject::destroyed, this,
                    [&log, name = name] { log << name + " destroyed"; });
        box->onNotified = [&] {
            QString entry = "notified; on the workbench:";
            // Objects are looked up by comparing pointers and are not dereferenced, so the check
            // would hold even for one that was already gone.
            const auto& onBench = lab.bench()->Controls();
            for (const auto& [object, name] : tracked) {
                if (std::find(onBench.begin(), onBench.end(), object) != onBench.end())
                    entry += " " + name;
            }
            log << entry;
        };

        const QPoint start = circuit ? Lab::at(circuit, battery) : Lab::at(copper, {5, 5});
        // (50, 60) is the middle of the 100 x 120 box, here the bench point (470, 70).
        lab.drag(Qt::RightButton, start, Lab::at(box, {50, 60}));
        // Comparing the whole list also catches a second notice or an object destroyed twice over,
        // not just a wrong order.
        QCOMPARE(log, expected);
        // Both boxes must be shut again, the one that took the drop and the one in the corner that
        // had no part in it.
        QCOMPARE(benchMismatches(lab, {{closedLid(), QPoint(420, 10)}, {closedLid(), corner}}), 0);
    }

    void cleanPutsOneBoxBackInTheCorner()
    {
        Lab lab;
        // The box is held at its middle: overBox lies (50, 60) inside it, so dropping that point
        // at (200, 150) leaves the top-left at (150, 90).
        lab.drag(Qt::LeftButton, overBox, QPoint(200, 150)); // box now at (150, 90)
        lab.add<TCopper>(lab.form->CMCopper);
        QCOMPARE(mismatches(lab, closedLid(), QPoint(150, 90)), 0);
        lab.form->CleanSB->click();
        settle();
        // Counted as well as compared by picture: two boxes lying exactly on top of each other
        // would look like one.
        QCOMPARE(lab.objects<TWastesBox>().size(), size_t(1));
        QCOMPARE(benchMismatches(lab, {{closedLid(), corner}}), 0);
    }

    // The box is moved by hand with the left button, and a right press and release during that
    // move puts it down. From then on neither further moves nor the late left release may shift
    // it.
    void boxHandMoveEndsOnARightPressAndRelease()
    {
        Lab lab;
        lab.move(overBox);
        lab.press(Qt::LeftButton, overBox);
        lab.move(overBox - QPoint(30, 20));
        QCOMPARE(benchMismatches(lab, {{closedLid(), corner - QPoint(30, 20)}}), 0);
        lab.press(Qt::RightButton, overBox - QPoint(30, 20));
        // Released 10 pixels further left and up than the last move, so the final place, (400,
        // 193), shows that the release position itself counts.
        lab.release(Qt::RightButton, overBox - QPoint(40, 30)); // ends the move here
        const QPoint place = corner - QPoint(40, 30);
        QCOMPARE(benchMismatches(lab, {{closedLid(), place}}), 0);
        // The left button is still down, but the box no longer follows.
        lab.move(QPoint(300, 150));
        QCOMPARE(benchMismatches(lab, {{closedLid(), place}}), 0);
        lab.release(Qt::LeftButton, QPoint(250, 100));
        QCOMPARE(benchMismatches(lab, {{closedLid(), place}}), 0);
    }

    // The second circuit row matters because a circuit is a place where a dragged strip can land.
    // The point (41, 121) lies on the one the test adds.
    void rightAndMiddleButtonsOnTheBoxDoNothing_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::newRow("right click") << Qt::RightButton << overBox;
        QTest::newRow("right drag onto the bare workbench") << Qt::RightButton << QPoint(300, 250);
        QTest::newRow("right drag onto a circuit") << Qt::RightButton << QPoint(41, 121);
        QTest::newRow("middle drag") << Qt::MiddleButton << QPoint(300, 250);
    }

    void rightAndMiddleButtonsOnTheBoxDoNothing()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        Lab lab;
        lab.add<TTestCircuit>(lab.form->CMCircuit);
        const QImage before = shown(*lab.bench());
        lab.move(overBox);
        lab.press(button, overBox);
        // Checked while the button is down; after the release a drag that had wrongly begun might
        // already be over.
        QVERIFY(!toolkit::TDragManager::Instance().InProgress());
        QCOMPARE(mismatches(lab, before, QPoint(0, 0)), 0); // no frame
        // The plain click row releases where it pressed, so it sends no moves in between.
        if (releaseAt != overBox) {
            lab.move(overBox - QPoint(10, 10));
            lab.move(releaseAt);
        }
        lab.release(button, releaseAt);
        QCOMPARE(lab.objects<TWastesBox>().size(), size_t(1));
        QCOMPARE(mismatches(lab, before, QPoint(0, 0)), 0);
    }

    void pictureLessBoxStillDiscards()
    {
        // Must come before the Lab: the box looks for its picture while the laboratory is being
        // built, as the message already waiting on the next lines shows.
        HiddenPictures hidden({"WASTEBOX5"});
        Lab lab;
        QCOMPARE(lab.recorders.messageBox->messages, QStringList{"WasteBox image not loaded"});
        // Without its picture the box is a 64 x 64 outline in the same bottom-right corner: 540 -
        // 64 = 476 and 343 - 64 = 279. The point onBox is then its middle, (508, 311).
        const QPoint place(540 - 64, 343 - 64);
        QCOMPARE(benchMismatches(lab, {{outlineSquare(), place}}), 0);
        const QPoint onBox = place + QPoint(32, 32);

        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        const QPoint start = Lab::at(copper, {5, 5});
        lab.move(start);
        lab.press(Qt::RightButton, start);
        lab.move(start + QPoint(10, 10));
        lab.move(onBox);
        QCOMPARE(mismatches(lab, outlineSquare(), place), 0); // no lid to open
        lab.release(Qt::RightButton, onBox);
        QVERIFY(lab.objects<TMatterial>().empty());

        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        lab.drag(Qt::RightButton, Lab::at(circuit, battery), onBox);
        QVERIFY(lab.objects<TTestCircuit>().empty());
        QCOMPARE(benchMismatches(lab, {{outlineSquare(), place}}), 0);
        // Still the single message from the start: drags and discards must not report the missing
        // picture again.
        QCOMPARE(lab.recorders.messageBox->messages.size(), 1);
    }

    // Plays one lesson from start to end on a single bench, so each step depends on the state the
    // earlier ones left, above all on the switch, which stays closed after its one click.
    void wholeExperiment()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // These bench points are worked out once and stay valid because the circuit does not move
        // until it is thrown away.
        const QPoint lamp = Lab::at(circuit, TTestCircuit::LampPlace);
        const QPoint switchAt = Lab::at(circuit, TTestCircuit::SwitchPlace);
        const QPoint rocker = Lab::at(circuit, {330, 85});
        QCOMPARE(mismatches(lab, picture("LAMBOFF5"), lamp), 0);
        QCOMPARE(mismatches(lab, picture("SWITCHOFF5"), switchAt), 0);

        // A copper strip, moved aside, then seated.
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        // The new strip starts at (1, 1) and is held 5 pixels inside it, so the drop at (65, 255)
        // leaves its corner at (60, 250).
        lab.drag(Qt::LeftButton, QPoint(6, 6), QPoint(65, 255));
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(60, 250)), 0);
        seat(lab, copper, circuit);
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(161, 1)), 0);
        QCOMPARE(mismatches(lab, picture("LAMBOFF5"), lamp), 0);

        // Switch closed: the lamp lights, with a click.
        lab.click(Qt::LeftButton, rocker);
        QCOMPARE(lab.recorders.sound->played, QStringList{"Click.wav"});
        QCOMPARE(mismatches(lab, picture("SWITCHON5"), switchAt), 0);
        QCOMPARE(mismatches(lab, picture("LAMBON5"), lamp), 0);

        // Released, the strip goes back aside and the lamp goes dark.
        lab.click(Qt::LeftButton, QPoint(165, 5));
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(60, 250)), 0);
        QCOMPARE(mismatches(lab, picture("LAMBOFF5"), lamp), 0);

        // Graphite does not light it.
        auto* graphite = lab.add<TCarbon>(lab.form->CMCarbon);
        // The switch is still closed here, so the dark lamp below is due to the graphite and not
        // to an open circuit.
        seat(lab, graphite, circuit);
        QCOMPARE(mismatches(lab, picture("CARBON5"), QPoint(161, 1)), 0);
        QCOMPARE(mismatches(lab, picture("SWITCHON5"), switchAt), 0);
        QCOMPARE(mismatches(lab, picture("LAMBOFF5"), lamp), 0);

        // The circuit goes into the box with the graphite; the copper stays.
        lab.drag(Qt::RightButton, Lab::at(circuit, battery), overBox);
        QVERIFY(lab.objects<TTestCircuit>().empty());
        // Comparing with the exact list shows both halves at once: the seated graphite went with
        // its circuit, and the loose copper was left alone.
        QCOMPARE(lab.objects<TMatterial>(), std::vector<TMatterial*>{copper});
        QCOMPARE(
            benchMismatches(lab, {{closedLid(), corner}, {picture("COPPER5"), QPoint(60, 250)}}),
            0);

        // And the bench is cleaned.
        lab.form->CleanSB->click();
        settle();
        QCOMPARE(lab.bench()->Controls().size(), size_t(1));
        QCOMPARE(benchMismatches(lab, {{closedLid(), corner}}), 0);
        // One switch click was made in the whole run, so seating, releasing, discarding and
        // cleaning must have played nothing.
        QCOMPARE(lab.recorders.sound->played.size(), 1);
    }
};

BRENVIK_TEST_MAIN(TestWastebox)

#include "tst_wastebox.moc"
