// SPDX-License-Identifier: GPL-3.0-or-later
// The material samples: the eight kinds and whether each lights the lamp, where a released strip
// goes back to, which drops seat a strip and which are refused, and the lamp changing at once.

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

// Plain white stands for the bare workbench: kinds() compares it with the spot where a strip lay
// to see that nothing of the strip is left behind.
QImage white(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Returns the count from mismatches() for the lamp's area, compared with the lit or the unlit
// picture, so 0 means that the lamp looks as asked. It judges what is shown, not the state of the
// circuit's switch or sample.
int lampMismatches(const Lab& lab, const TTestCircuit* circuit, bool lit)
{
    return mismatches(lab, picture(lit ? "LAMBON5" : "LAMBOFF5"),
                      Lab::at(circuit, TTestCircuit::LampPlace));
}

// A spot well inside the area that takes a drop. With the circuit at (1, 1) it is workbench pixel
// (201, 16), between the corners (155, 1) and (245, 30) that dropTheStrip() tries.
QPoint contacts(const TTestCircuit* circuit)
{
    return Lab::at(circuit, {200, 15});
}

// Toggles rather than sets the switch. A new circuit starts with it off, so a single call closes
// the circuit, and the lamp then depends on the seated sample alone.
void flipSwitch(Lab& lab, TTestCircuit* circuit)
{
    lab.click(Qt::LeftButton, Lab::at(circuit, {330, 85}));
}

/// Runs a check once the next event has been handled and before the event loop repaints what
/// that event left pending: posted before the event, it is delivered before anything it posts.
class AfterNextEvent : public QObject
{
public:
    // Create it directly before the input under test. Anything that handles events in between
    // would run the check too early.
    explicit AfterNextEvent(std::function<void()> check) : m_check(std::move(check))
    {
        // Qt delivers posted events of equal priority in the order they were posted, which puts
        // this one ahead of a repaint that the coming input posts. Qt owns the event from here on.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    // Tests verify this before they trust values written by the check, since a check that never
    // ran would leave them at their starting values.
    bool ran = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_check();
        ran = true;
        return true;
    }

private:
    // The callable may hold references to locals of the test, so those must outlive this object.
    std::function<void()> m_check;
};

} // namespace

// Each test builds its own Lab, so no bench objects carry over from one to the next. The drag
// manager is a single shared instance, which is why cleanup() looks at it.
class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and every data row. A drag left under way would otherwise leak into
    // the next one and make that fail instead.
    void cleanup() { QVERIFY(!toolkit::TDragManager::Instance().InProgress()); }

    void kinds_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("lights");
        QTest::addColumn<bool>("pictureMissing");
        // The suffix keeps the row names distinct, because two of the kinds appear twice, with and
        // without their picture.
        auto addRow = [](const ExpectedKind& kind, bool pictureMissing) {
            QTest::addRow("%s%s", kind.row, pictureMissing ? " without its picture" : "")
                << QString::fromLatin1(kind.command) << QString::fromUtf8(kind.caption)
                << QString::fromLatin1(kind.picture) << QString::fromUtf8(kind.hint) << kind.lights
                << pictureMissing;
        };
        for (const ExpectedKind& kind : ExpectedKinds)
            addRow(kind, false);
        // Both indexes rely on the order of ExpectedKinds; reordering that table changes which
        // kinds are tried without a picture.
        addRow(ExpectedKinds[2], true); // a metal
        addRow(ExpectedKinds[6], true); // and a non-metal
    }

    // Takes one sample through its whole life: made from the menu, moved by hand, seated, lit up,
    // released and thrown away. The steps build on each other, as the place chosen by the hand
    // move is where the release must bring the strip back to.
    void kinds()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, pictureName);
        QFETCH(QString, hint);
        QFETCH(bool, lights);
        QFETCH(bool, pictureMissing);
        Lab lab;
        // Has to come before the sample is added, so that the picture is already hidden when the
        // sample looks for it.
        HiddenPictures hidden(pictureMissing ? QStringList{pictureName.toUpper()} : QStringList{});
        auto* item = lab.form->findChild<QAction*>(command);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);

        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* sample = lab.add<TMatterial>(item);
        QVERIFY(sample);
        // Comparing the whole list also catches a message shown twice, or one shown although the
        // picture was there.
        QCOMPARE(lab.recorders.messageBox->messages,
                 pictureMissing ? QStringList{"Matterial image not loaded"} : QStringList{});
        // Without its picture a sample shows an outlined square of 64 by 64 pixels instead of the
        // strip of 80 by 10, and everything below must work for both shapes.
        const QImage shown = pictureMissing ? outlineSquare() : picture(pictureName);
        QCOMPARE(shown.size(), pictureMissing ? QSize(64, 64) : QSize(80, 10));
        // New objects appear at (1, 1), so the sample lies on top of the circuit added just before
        // it.
        QCOMPARE(mismatches(lab, shown, QPoint(1, 1)), 0);
        QCOMPARE(sample->Hint(), hint);
        QVERIFY(sample->ShowHint());

        const QPoint aside(20, 250);
        // The strip is gripped 5 pixels in from its corner, so letting go at (25, 255) puts its
        // top-left corner at (20, 250).
        lab.drag(Qt::LeftButton, Lab::at(sample, {5, 5}), aside + QPoint(5, 5));
        QCOMPARE(mismatches(lab, shown, aside), 0);
        seat(lab, sample, circuit);
        QCOMPARE(mismatches(lab, shown, Lab::at(circuit, TTestCircuit::SeatPlace)), 0);
        flipSwitch(lab, circuit);
        QCOMPARE(lampMismatches(lab, circuit, lights), 0);

        // A left click on a seated sample releases it. The switch stays closed, so the lamp goes
        // out only because the sample has left the contacts.
        lab.click(Qt::LeftButton, Lab::at(sample, {5, 5}));
        QCOMPARE(mismatches(lab, shown, aside), 0);
        QCOMPARE(lampMismatches(lab, circuit, false), 0);

        auto* box = lab.objects<TWastesBox>().front();
        lab.drag(Qt::RightButton, Lab::at(sample, {5, 5}), Lab::at(box, {50, 60}));
        QVERIFY(lab.objects<TMatterial>().empty());
        QCOMPARE(mismatches(lab, white(shown.size()), aside), 0);
        // The count is still what it was after creation: moving, seating, releasing and discarding
        // report nothing more.
        QCOMPARE(lab.recorders.messageBox->messages.size(), pictureMissing ? 1 : 0);
    }

    void releasedGoesBackToItsRestPosition_data()
    {
        QTest::addColumn<bool>("movedFirst");
        QTest::addColumn<QPoint>("circuitMoved");
        QTest::addColumn<QPoint>("rest");
        // A strip never moved by hand has (0, 0) as its rest position, not the (1, 1) where it
        // first appeared.
        QTest::newRow("seated straight from the menu") << false << QPoint() << QPoint(0, 0);
        // Carrying the circuit away takes the seated strip along but must not shift the position
        // it returns to.
        QTest::newRow("seated straight, circuit carried away")
            << false << QPoint(60, 100) << QPoint(0, 0);
        QTest::newRow("moved aside first") << true << QPoint() << QPoint(400, 200);
        QTest::newRow("moved aside first, circuit carried away")
            << true << QPoint(60, 100) << QPoint(400, 200);
    }

    void releasedGoesBackToItsRestPosition()
    {
        QFETCH(bool, movedFirst);
        QFETCH(QPoint, circuitMoved);
        QFETCH(QPoint, rest);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        if (movedFirst)
            lab.drag(Qt::LeftButton, Lab::at(copper, {5, 5}), rest + QPoint(5, 5));
        seat(lab, copper, circuit);
        // A null point means that this row leaves the circuit where it is.
        if (!circuitMoved.isNull()) {
            const QPoint battery = Lab::at(circuit, {40, 120});
            // The drag is relative to the grip on the battery, so a move of (60, 100) takes the
            // circuit from (1, 1) to (61, 101).
            lab.drag(Qt::LeftButton, battery, battery + circuitMoved);
        }
        QCOMPARE(mismatches(lab, picture("COPPER5"), Lab::at(circuit, TTestCircuit::SeatPlace)), 0);

        lab.click(Qt::LeftButton, Lab::at(copper, {5, 5}));
        QCOMPARE(mismatches(lab, picture("COPPER5"), rest), 0);
        // The pairing is held at both ends, and a release has to clear both.
        QVERIFY(!copper->Circuit());
        QVERIFY(!circuit->Sample());
    }

    void dropTheStrip_data()
    {
        QTest::addColumn<QPoint>("dropAt"); // workbench pixels; the circuit lies at (1, 1)
        QTest::addColumn<bool>("seated");
        // The contacts take drops from (155, 1) to (245, 30), both corners included. The three
        // rows after the corners miss by a single pixel: x 154, x 246 and y 31.
        QTest::newRow("contacts, top-left corner") << QPoint(155, 1) << true;
        QTest::newRow("contacts, bottom-right corner") << QPoint(245, 30) << true;
        QTest::newRow("left of the contacts") << QPoint(154, 16) << false;
        QTest::newRow("right of the contacts") << QPoint(246, 16) << false;
        QTest::newRow("below the contacts") << QPoint(201, 31) << false;
        QTest::newRow("circuit's battery") << QPoint(41, 121) << false;
        // The copper strip covers x 1 to 80 and y 1 to 10, so this point lies on the strip being
        // dragged.
        QTest::newRow("itself") << QPoint(50, 6) << false;
        // The iron strip has been put at (200, 250) and is 80 by 10 pixels, so this point lies on
        // it.
        QTest::newRow("another sample") << QPoint(210, 253) << false;
        QTest::newRow("bare workbench") << QPoint(300, 300) << false;
        QTest::newRow("tool panel") << QPoint(-18, 200) << false;
        QTest::newRow("outside the window") << QPoint(-100, 100) << false;
    }

    void dropTheStrip()
    {
        QFETCH(QPoint, dropAt);
        QFETCH(bool, seated);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* iron = lab.add<TIron>(lab.form->CMIron);
        // Iron is moved out of the way before copper is added, as both appear at (1, 1).
        lab.drag(Qt::LeftButton, Lab::at(iron, {5, 5}), QPoint(205, 255));
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);

        // A right-button drag leaves the strip in place until a drop is accepted, which is why a
        // refused one is still expected at (1, 1).
        lab.drag(Qt::RightButton, Lab::at(copper, {5, 5}), dropAt);
        QCOMPARE(circuit->Sample(), seated ? copper : nullptr);
        QCOMPARE(copper->Circuit(), seated ? circuit : nullptr);
        // Exactly the strip, so no focus frame is left on it either.
        QCOMPARE(mismatches(lab, picture("COPPER5"),
                            seated ? Lab::at(circuit, TTestCircuit::SeatPlace) : QPoint(1, 1)),
                 0);
        QCOMPARE(mismatches(lab, picture("IRON5"), QPoint(200, 250)), 0);
    }

    void pairsRefuseFurtherDrops()
    {
        Lab lab;
        auto* second = lab.add<TTestCircuit>(lab.form->CMCircuit);
        const QPoint battery = Lab::at(second, {40, 120});
        // The second circuit is carried off before the first is added, or they would cover each
        // other: (1, 1) plus (149, 154) gives (150, 155).
        lab.drag(Qt::LeftButton, battery, battery + QPoint(149, 154));
        QCOMPARE(second->BoundsRect().topLeft(), QPoint(150, 155));
        auto* first = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        seat(lab, copper, first);
        auto* iron = lab.add<TIron>(lab.form->CMIron);

        // A circuit holds one sample.
        seat(lab, iron, first);
        QCOMPARE(first->Sample(), copper);
        QVERIFY(!iron->Circuit());
        QCOMPARE(mismatches(lab, picture("IRON5"), QPoint(1, 1)), 0);

        // A seated sample is not taken by another circuit.
        seat(lab, copper, second);
        QCOMPARE(copper->Circuit(), first);
        QVERIFY(!second->Sample());
        QCOMPARE(mismatches(lab, picture("COPPER5"), Lab::at(first, TTestCircuit::SeatPlace)), 0);

        // That circuit does take a free one.
        seat(lab, iron, second);
        QCOMPARE(second->Sample(), iron);
        QCOMPARE(mismatches(lab, picture("IRON5"), Lab::at(second, TTestCircuit::SeatPlace)), 0);
    }

    void leftPressOnASeatedSampleOnlyReleasesIt()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        seat(lab, copper, circuit);
        flipSwitch(lab, circuit);
        QCOMPARE(lampMismatches(lab, circuit, true), 0);

        const QPoint onSeat = Lab::at(copper, {5, 5});
        // The press alone releases the strip to (0, 0); the 100 pixels of movement that follow
        // with the button still down must not carry it along.
        lab.drag(Qt::LeftButton, onSeat, onSeat + QPoint(100, 100));
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(0, 0)), 0);
        QCOMPARE(lampMismatches(lab, circuit, false), 0);

        // A second, separate press moves it.
        lab.drag(Qt::LeftButton, QPoint(5, 5), QPoint(105, 55));
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(100, 50)), 0);
    }

    void rightButtonOnASeatedSampleLeavesItSeated_data()
    {
        QTest::addColumn<QPoint>("releaseAt"); // QPoint() for where it was pressed
        QTest::newRow("click") << QPoint();
        QTest::newRow("dragged onto the bare workbench") << QPoint(300, 300);
        QTest::newRow("dragged over its own contacts") << QPoint(230, 25);
        QTest::newRow("dragged onto the waste box") << QPoint(490, 283);
    }

    void rightButtonOnASeatedSampleLeavesItSeated()
    {
        QFETCH(QPoint, releaseAt);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        seat(lab, copper, circuit);
        flipSwitch(lab, circuit);
        // Taken with the lamp lit and no frame, this serves twice. The frame inverts colours, so
        // the pixel after the press must be the one here with its colour bits flipped, as
        // 0xffff0000 becomes 0xff00ffff, and at the end the whole bench must match again.
        const QImage before = shown(*lab.bench());
        QCOMPARE(lampMismatches(lab, circuit, true), 0);

        const QPoint start = Lab::at(copper, {5, 5});
        lab.move(start);
        lab.press(Qt::RightButton, start);
        // The focus frame is up.
        QCOMPARE(lab.pixel(copper, {0, 0}),
                 (before.pixel(Lab::at(copper, {0, 0})) ^ 0xffffffu) | 0xff000000u);
        if (!releaseAt.isNull()) {
            // A short first step lets the pointer leave the pressed spot before it jumps to the
            // target.
            lab.move(start + QPoint(0, 10));
            lab.move(releaseAt);
        }
        lab.release(Qt::RightButton, releaseAt.isNull() ? start : releaseAt);

        // Holds for the waste box too: a seated sample cannot be thrown away without being
        // released first.
        QCOMPARE(copper->Circuit(), circuit);
        QCOMPARE(circuit->Sample(), copper);
        QCOMPARE(mismatches(lab, before, QPoint(0, 0)),
                 0); // lamp lit, strip seated, no frame, lid closed
    }

    void lampChangesAtOnceWhenAMetalIsSeatedOrReleased()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        // The switch is closed while the contacts are still empty, so seating the strip is the
        // only thing left that can light the lamp.
        flipSwitch(lab, circuit);
        QCOMPARE(lampMismatches(lab, circuit, false), 0);

        // Starts at a value other than 0, so that a check that never stored a result cannot pass
        // for a match.
        int lampWrong = -2;
        bool repaintPending = false;
        auto readLamp = [&](bool lit) {
            // The flag is captured by value because the parameter is gone by the time the check
            // runs; the other variables belong to the test and outlive the probe.
            return [&, lit] {
                lampWrong = lampMismatches(lab, circuit, lit);
                repaintPending = lab.bench()->HasPendingRepaint();
            };
        };
        const QPoint start = Lab::at(copper, {5, 5});
        // The drag is spelled out step by step so that the probe can be posted right before the
        // button is let go.
        lab.move(start);
        lab.press(Qt::RightButton, start);
        lab.move(start + QPoint(60, 0));
        lab.move(contacts(circuit));
        {
            AfterNextEvent probe(readLamp(true));
            lab.release(Qt::RightButton, contacts(circuit));
            QVERIFY(probe.ran);
        }
        // Proves that the lamp was read before the bench's repaint. Without it, a lamp that only
        // changes with that repaint would pass as well.
        QVERIFY(repaintPending); // the strip's move is still to be repainted
        QCOMPARE(lampWrong, 0);
        QCOMPARE(copper->Circuit(), circuit);

        {
            AfterNextEvent probe(readLamp(false));
            lab.press(Qt::LeftButton, Lab::at(copper, {5, 5}));
            QVERIFY(probe.ran);
        }
        // The button is let go only after the probe has read the lamp, so the change is tied to
        // the press itself.
        lab.release(Qt::LeftButton, QPoint(165, 5));
        QVERIFY(repaintPending);
        QCOMPARE(lampWrong, 0);
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(0, 0)), 0);
    }

    void rightPressDuringAHandMoveEndsItFirst()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        lab.move(QPoint(6, 6));
        lab.press(Qt::LeftButton, QPoint(6, 6));
        lab.move(QPoint(106, 56));
        // The strip was gripped at (6, 6), 5 pixels in from its corner at (1, 1), hence (101, 51)
        // with the pointer at (106, 56). From here the right button's drag takes over.
        lab.press(Qt::RightButton, QPoint(106, 56)); // the hand-move ends here, at (101, 51)
        lab.move(QPoint(150, 30));
        lab.move(contacts(circuit));
        lab.release(Qt::LeftButton, contacts(circuit)); // drops
        QCOMPARE(copper->Circuit(), circuit);
        QCOMPARE(mismatches(lab, picture("COPPER5"), Lab::at(circuit, TTestCircuit::SeatPlace)), 0);
        // The drag has already ended with the left button, so letting go of the right one must
        // change nothing.
        lab.release(Qt::RightButton, contacts(circuit));
        QCOMPARE(copper->Circuit(), circuit);

        // Released, it goes back to where the hand-move ended.
        lab.click(Qt::LeftButton, Lab::at(copper, {5, 5}));
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(101, 51)), 0);
    }

    void handMoveBringsTheSampleToTheFront()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        auto* iron = lab.add<TIron>(lab.form->CMIron);
        // If the two pictures were alike, the checks below would pass whichever strip was in
        // front.
        QVERIFY(picture("COPPER5") != picture("IRON5"));
        lab.drag(Qt::LeftButton, Lab::at(iron, {5, 5}), QPoint(105, 105)); // iron at (100, 100)
        lab.drag(Qt::LeftButton, QPoint(6, 6), QPoint(125, 110));          // copper over it
        // Copper now overlaps iron, which covers x 100 to 179 and y 100 to 109, in the part from
        // (120, 105) to (179, 109). A full match is possible only for the strip in front.
        const QPoint copperPlace(120, 105);
        QCOMPARE(mismatches(lab, picture("COPPER5"), copperPlace), 0);

        // Seating and releasing keep it in front.
        seat(lab, copper, circuit);
        lab.click(Qt::LeftButton, Lab::at(copper, {5, 5}));
        QCOMPARE(mismatches(lab, picture("COPPER5"), copperPlace), 0);

        // The iron comes forward once it is moved itself.
        lab.click(Qt::LeftButton, QPoint(102, 102));
        // The click at (102, 102) hits a part of the iron that copper does not cover, and pressing
        // without moving is enough to bring it forward in its place.
        QCOMPARE(mismatches(lab, picture("IRON5"), QPoint(100, 100)), 0);
    }
};

BRENVIK_TEST_MAIN(TestSamples)

#include "tst_samples.moc"
