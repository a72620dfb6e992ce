// SPDX-License-Identifier: GPL-3.0-or-later
// The bench operated from the keyboard alone, on the real window: focus order, the focus ring,
// each key of the key table read back from the workbench's pixels, the whole experiment without
// a mouse, and the bench never scrolled by a key.

#include "testsupport.h"

#include "TDragManager.h"
#include "TKeyboard.h"
#include "TOverlayFrame.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QApplication>
#include <QKeySequence>
#include <QScrollBar>

using namespace testsupport;
using toolkit::TGraphicControl;
using toolkit::TKeyboard;
using toolkit::TOverlayFrame;

namespace {

const QPoint copperRest(100, 250);

toolkit::TKeyboard* keyboard(const Lab& lab)
{
    return TKeyboard::Of(lab.bench());
}

/// Presses each key in turn, written as a key sequence ("Shift+Down"), at the window.
void keys(Lab& lab, const QStringList& names)
{
    for (const QString& name : names) {
        const QKeyCombination combination = QKeySequence(name)[0];
        QTest::keyClick(lab.window(), combination.key(), combination.keyboardModifiers());
        settle();
    }
}

/// The window active and the clean button focused, as after start-up.
bool startAtTheButtons(Lab& lab)
{
    lab.form->activateWindow();
    if (!QTest::qWaitForWindowActive(lab.form))
        return false;
    lab.form->CleanSB->setFocus(Qt::OtherFocusReason);
    settle();
    return lab.form->CleanSB->hasFocus();
}

/// Tabs from the buttons until @p control has the keyboard's focus.
bool tabTo(Lab& lab, TGraphicControl* control)
{
    if (!startAtTheButtons(lab))
        return false;
    for (int i = 0; i < 12; ++i) {
        if (lab.bench()->hasFocus() && keyboard(lab)->FocusedControl() == control)
            return true;
        keys(lab, {"Tab"});
    }
    return false;
}

/// The bench as it reaches the screen, with what is drawn over it.
QImage screen(const Lab& lab)
{
    return lab.bench()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// What the workbench itself paints, without what is drawn over it, as an image of the same
/// format as screen().
QImage surface(const Lab& lab)
{
    QWidget* viewport = lab.bench()->viewport();
    QImage painted(viewport->size(), QImage::Format_RGB32);
    viewport->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return painted;
}

/// Whether the ring shows around @p control: its two columns right of the control at mid-height,
/// or left of it where the right ones lie off the bench.
bool ringAround(const QImage& shown, const TGraphicControl* control)
{
    const QRect bounds = control->BoundsRect();
    const int y = bounds.center().y();
    const int x = bounds.right() + 3 < shown.width() ? bounds.right() + 2 : bounds.left() - 3;
    const QRgb ring = TOverlayFrame::RingColour;
    return shown.pixel(x, y) == ring && shown.pixel(x + 1, y) == ring &&
           shown.pixel(x == bounds.left() - 3 ? x + 2 : x - 1, y) != ring;
}

/// No frame is up and no direct drawing (a lid) is left: a full repaint changes no pixel.
int pixelsARepaintChanges(Lab& lab)
{
    const QImage before = shown(*lab.bench());
    lab.bench()->RepaintNow(before.rect());
    const QImage after = shown(*lab.bench());
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            changed += (before.pixel(x, y) | 0xff000000u) != (after.pixel(x, y) | 0xff000000u);
    }
    return changed;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    /// A circuit at (1, 1), a copper strip moved by hand to copperRest, the bin in its corner;
    /// with @p seated, the strip seated in the circuit's contacts.
    struct Scene
    {
        TTestCircuit* circuit;
        TCopper* copper;
        TWastesBox* bin;
    };

    static Scene setUp(Lab& lab, bool seated)
    {
        Scene scene{};
        scene.circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        scene.copper = lab.add<TCopper>(lab.form->CMCopper);
        scene.bin = lab.newest<TWastesBox>();
        lab.drag(Qt::LeftButton, QPoint(6, 6), QPoint(6, 6) + copperRest - QPoint(1, 1));
        if (seated)
            seat(lab, scene.copper, scene.circuit);
        return scene;
    }

private slots:
    void cleanup() { QVERIFY(!toolkit::TDragManager::Instance().InProgress()); }

    void tabGoesThroughButtonsThenObjectsFrontToBack()
    {
        Lab lab;
        const Scene scene = setUp(lab, false);
        auto* iron = lab.add<TIron>(lab.form->CMIron);
        QVERIFY(startAtTheButtons(lab));
        // Back to front the bench holds circuit, bin, copper, iron.
        const QList<QObject*> forwards{lab.form->SubstancesSB, iron,
                                       scene.copper,           scene.bin,
                                       scene.circuit,          lab.form->CleanSB};
        auto focused = [&lab]() -> QObject* {
            if (lab.bench()->hasFocus())
                return keyboard(lab)->FocusedControl();
            return QApplication::focusWidget();
        };
        for (QObject* expected : forwards) {
            keys(lab, {"Tab"});
            QCOMPARE(focused(), expected);
            // A button reached with Tab wears the ring too.
            if (auto* button = qobject_cast<QWidget*>(expected)) {
                const QImage shown = button->grab().toImage();
                QCOMPARE(shown.pixel(0, shown.height() / 2), TOverlayFrame::RingColour);
            }
        }
        for (auto it = forwards.rbegin() + 1; it != forwards.rend(); ++it) {
            keys(lab, {"Shift+Tab"});
            QCOMPARE(focused(), *it);
        }
    }

    void focusRingFollowsAndLeavesNothingBehind()
    {
        Lab lab;
        const Scene scene = setUp(lab, false);
        QVERIFY(tabTo(lab, scene.copper));
        QImage shown = screen(lab);
        QVERIFY(ringAround(shown, scene.copper));
        // The ring lies around the strip, not on it: the strip shows its picture unframed.
        QCOMPARE(shown.copy(scene.copper->BoundsRect()),
                 picture("COPPER5").convertToFormat(QImage::Format_RGB32));
        QVERIFY(!lab.bench()->HasFocusFrame(scene.copper));

        const QRect before = scene.copper->BoundsRect();
        keys(lab, {"Shift+Right"});
        shown = screen(lab);
        QVERIFY(ringAround(shown, scene.copper));
        QCOMPARE(shown.pixel(before.right() + 2, before.center().y()),
                 surface(lab).pixel(before.right() + 2, before.center().y()));

        // Moved by the mouse while focused, the ring goes along.
        lab.drag(Qt::LeftButton, Lab::at(scene.copper, {5, 5}),
                 Lab::at(scene.copper, {5, 5}) + QPoint(30, -40));
        QVERIFY(ringAround(screen(lab), scene.copper));

        keys(lab, {"Tab"});
        QVERIFY(ringAround(screen(lab), scene.bin));
        // Out of the bench: the screen shows exactly the surface again.
        keys(lab, {"Tab", "Tab"});
        QCOMPARE(QApplication::focusWidget(), lab.form->CleanSB);
        QCOMPARE(screen(lab), surface(lab));
    }

    void keyTable_data()
    {
        QTest::addColumn<bool>("seated");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QString>("copperEnds"); // "free", "seated" or "gone"
        QTest::addColumn<QPoint>("copperAt");
        QTest::addColumn<QPoint>("circuitAt"); // (-1, -1): gone
        QTest::addColumn<QPoint>("binMoved");
        QTest::addColumn<int>("clicks");

        const QPoint circuit(1, 1);
        const QPoint gone(-1, -1);
        const QPoint still;

        // Arrows: a hand-move of one pixel, ten with Shift.
        QTest::newRow("Right: strip 1 px") << false << "copper" << QStringList{"Right"} << "free"
                                           << QPoint(101, 250) << circuit << still << 0;
        QTest::newRow("Left, Up: strip back and up")
            << false << "copper" << QStringList{"Left", "Up"} << "free" << QPoint(99, 249)
            << circuit << still << 0;
        QTest::newRow("Shift+Down: strip 10 px")
            << false << "copper" << QStringList{"Shift+Down"} << "free" << QPoint(100, 260)
            << circuit << still << 0;
        QTest::newRow("Shift+Right: circuit carries its strip")
            << true << "circuit" << QStringList{"Shift+Right"} << "seated" << QPoint()
            << QPoint(11, 1) << still << 0;
        QTest::newRow("Up: bin 1 px") << false << "bin" << QStringList{"Up"} << "free" << copperRest
                                      << circuit << QPoint(0, -1) << 0;
        QTest::newRow("arrows: a seated strip stays seated")
            << true << "copper" << QStringList{"Right", "Shift+Down"} << "seated" << QPoint()
            << circuit << still << 0;

        // Space: a click where the object has its own action.
        QTest::newRow("Space: circuit's switch, with the click")
            << false << "circuit" << QStringList{"Space"} << "free" << copperRest << circuit
            << still << 1;
        QTest::newRow("Space twice: switch open again")
            << true << "circuit" << QStringList{"Space", "Space"} << "seated" << QPoint() << circuit
            << still << 2;
        QTest::newRow("Space: free strip, nothing")
            << false << "copper" << QStringList{"Space"} << "free" << copperRest << circuit << still
            << 0;
        QTest::newRow("Space: seated strip released to its rest")
            << true << "copper" << QStringList{"Space"} << "free" << copperRest << circuit << still
            << 0;
        QTest::newRow("Space: bin, nothing") << false << "bin" << QStringList{"Space"} << "free"
                                             << copperRest << circuit << still << 0;

        // Enter: the drag; Tab and arrows through the places that take it; Enter or Esc.
        QTest::newRow("Enter, Tab, Enter: seated")
            << false << "copper" << QStringList{"Return", "Tab", "Return"} << "seated" << QPoint()
            << circuit << still << 0;
        QTest::newRow("keypad Enter: seated")
            << false << "copper" << QStringList{"Enter", "Down", "Enter"} << "seated" << QPoint()
            << circuit << still << 0;
        QTest::newRow("Enter, Tab, Tab, Enter: into the bin")
            << false << "copper" << QStringList{"Return", "Tab", "Tab", "Return"} << "gone"
            << QPoint() << circuit << still << 0;
        QTest::newRow("Enter, Shift+Tab, Enter: bin, going back")
            << false << "copper" << QStringList{"Return", "Shift+Tab", "Return"} << "gone"
            << QPoint() << circuit << still << 0;
        QTest::newRow("Enter, Tab, Tab, Left, Enter: back to the contacts")
            << false << "copper" << QStringList{"Return", "Tab", "Tab", "Left", "Return"}
            << "seated" << QPoint() << circuit << still << 0;
        QTest::newRow("Enter, Tab, Esc: cancelled")
            << false << "copper" << QStringList{"Return", "Tab", "Tab", "Esc"} << "free"
            << copperRest << circuit << still << 0;
        QTest::newRow("Enter, Enter: dropped nowhere")
            << false << "copper" << QStringList{"Return", "Return"} << "free" << copperRest
            << circuit << still << 0;
        QTest::newRow("Enter: seated strip, no place takes it")
            << true << "copper" << QStringList{"Return", "Tab", "Return"} << "seated" << QPoint()
            << circuit << still << 0;
        QTest::newRow("Enter: circuit with its strip into the bin")
            << true << "circuit" << QStringList{"Return", "Tab", "Return"} << "gone" << QPoint()
            << gone << still << 0;
        QTest::newRow("Enter: bin, nothing") << false << "bin" << QStringList{"Return", "Return"}
                                             << "free" << copperRest << circuit << still << 0;

        // Delete: as if dropped on the bin.
        QTest::newRow("Delete: free strip thrown away")
            << false << "copper" << QStringList{"Delete"} << "gone" << QPoint() << circuit << still
            << 0;
        QTest::newRow("Delete: seated strip refused")
            << true << "copper" << QStringList{"Delete"} << "seated" << QPoint() << circuit << still
            << 0;
        QTest::newRow("Delete: circuit with its strip")
            << true << "circuit" << QStringList{"Delete"} << "gone" << QPoint() << gone << still
            << 0;
        QTest::newRow("Delete: bin, nothing") << false << "bin" << QStringList{"Delete"} << "free"
                                              << copperRest << circuit << still << 0;
    }

    void keyTable()
    {
        QFETCH(bool, seated);
        QFETCH(QString, focus);
        QFETCH(QStringList, pressed);
        QFETCH(QString, copperEnds);
        QFETCH(QPoint, copperAt);
        QFETCH(QPoint, circuitAt);
        QFETCH(QPoint, binMoved);
        QFETCH(int, clicks);
        Lab lab;
        const Scene scene = setUp(lab, seated);
        const QPoint binAt = scene.bin->BoundsRect().topLeft() + binMoved;
        const QPoint circuitWas = scene.circuit->BoundsRect().topLeft();
        const QMap<QString, TGraphicControl*> objects{
            {"copper", scene.copper}, {"circuit", scene.circuit}, {"bin", scene.bin}};
        QVERIFY(tabTo(lab, objects.value(focus)));

        keys(lab, pressed);

        QCOMPARE(lab.recorders.sound->played.size(), clicks);
        if (circuitAt == QPoint(-1, -1)) {
            QVERIFY(lab.objects<TTestCircuit>().empty());
            QCOMPARE(lab.pixel(circuitWas + QPoint(40, 120)), qRgb(255, 255, 255));
        } else {
            const bool closed = clicks % 2 == 1;
            const bool lit = closed && copperEnds == "seated";
            QCOMPARE(mismatches(lab, picture(closed ? "SWITCHON5" : "SWITCHOFF5"),
                                circuitAt + TTestCircuit::SwitchPlace),
                     0);
            QCOMPARE(mismatches(lab, picture(lit ? "LAMBON5" : "LAMBOFF5"),
                                circuitAt + TTestCircuit::LampPlace),
                     0);
        }
        if (copperEnds == "gone") {
            QVERIFY(lab.objects<TMatterial>().empty());
            QCOMPARE(lab.pixel(copperRest + QPoint(40, 5)), qRgb(255, 255, 255));
        } else {
            const QPoint at =
                copperEnds == "seated" ? circuitAt + TTestCircuit::SeatPlace : copperAt;
            QCOMPARE(mismatches(lab, picture("COPPER5"), at), 0);
        }
        QCOMPARE(mismatches(lab, picture("WASTEBOX5").copy(0, 0, 100, 120), binAt, true), 0);
        // Nothing is left behind: no drag frame, no open lid, no place mark, no scrolling.
        QCOMPARE(pixelsARepaintChanges(lab), 0);
        QVERIFY(!keyboard(lab)->Dragging());
        QCOMPARE(lab.bench()->horizontalScrollBar()->value(), 0);
        QCOMPARE(lab.bench()->verticalScrollBar()->value(), 0);
    }

    void dragShowsThePlaceAndTheLid()
    {
        Lab lab;
        const Scene scene = setUp(lab, false);
        QVERIFY(tabTo(lab, scene.copper));
        const QPoint binAt = scene.bin->BoundsRect().topLeft();
        const QImage closedLid = picture("WASTEBOX5").copy(0, 0, 100, 120);
        const QImage openLid = picture("WASTEBOX5").copy(100, 0, 100, 120);

        keys(lab, {"Return"});
        // Picked up: the drag's frame on the strip, as a right press shows it; no ring.
        QVERIFY(lab.bench()->HasFocusFrame(scene.copper));
        QVERIFY(!ringAround(screen(lab), scene.copper));

        keys(lab, {"Tab"});
        // Over the contacts: their place framed in dots over the bench, the bench itself untouched.
        const QRect contacts =
            TTestCircuit::ContactsRect.ToQRect().translated(scene.circuit->BoundsRect().topLeft());
        QImage shown = screen(lab);
        const QImage drawn = surface(lab);
        int dotsDiffering = 0;
        for (int x = contacts.left(); x <= contacts.right(); ++x)
            dotsDiffering += shown.pixel(x, contacts.bottom()) != drawn.pixel(x, contacts.bottom());
        QVERIFY2(dotsDiffering >= contacts.width() / 3, qPrintable(QString::number(dotsDiffering)));
        QCOMPARE(mismatches(lab, closedLid, binAt, true), 0);

        keys(lab, {"Tab"});
        // Over the bin: its lid opens, as under the mouse (under the place's dots on its edge);
        // the contacts' mark is gone.
        QCOMPARE(surface(lab).copy(QRect(binAt, openLid.size())), openLid);
        shown = screen(lab);
        QCOMPARE(shown.copy(contacts), surface(lab).copy(contacts));

        keys(lab, {"Esc"});
        QCOMPARE(mismatches(lab, closedLid, binAt, true), 0);
        QVERIFY(!lab.bench()->HasFocusFrame(scene.copper));
        QCOMPARE(mismatches(lab, picture("COPPER5"), copperRest), 0);
        // The strip has the focus again, ring and all; nothing else is drawn over the bench.
        shown = screen(lab);
        QVERIFY(ringAround(shown, scene.copper));
        QCOMPARE(shown.copy(scene.bin->BoundsRect()), surface(lab).copy(scene.bin->BoundsRect()));
    }

    void thrownAwayObjectLeavesTheFocusOnTheBin()
    {
        Lab lab;
        const Scene scene = setUp(lab, false);
        QVERIFY(tabTo(lab, scene.copper));
        keys(lab, {"Delete"});
        QCOMPARE(keyboard(lab)->FocusedControl(), scene.bin);
        QVERIFY(ringAround(screen(lab), scene.bin));
    }

    // Keys reach the objects through the mouse's routing: while another gesture holds the mouse,
    // the focused circuit neither flips nor moves, and afterwards the keys work again.
    void keysWaitWhileAnotherGestureHolds_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("the mouse holds the strip") << Qt::LeftButton << "copper" << QPoint(0, 3);
        QTest::newRow("the mouse holds the bare bench") << Qt::LeftButton << "bench" << QPoint();
        QTest::newRow("the mouse drags the strip") << Qt::RightButton << "copper" << QPoint(0, 30);
    }

    void keysWaitWhileAnotherGestureHolds()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, on);
        QFETCH(QPoint, moved);
        Lab lab;
        const Scene scene = setUp(lab, false);
        QVERIFY(tabTo(lab, scene.circuit));
        const QPoint at = on == "copper" ? Lab::at(scene.copper, {10, 5}) : QPoint(450, 20);
        QCOMPARE(lab.bench()->ControlAt(at), on == "copper" ? scene.copper : nullptr);

        lab.press(button, at);
        lab.move(at + moved);
        keys(lab, {"Space", "Right", "Return"});
        QVERIFY(!scene.circuit->SwitchOn());
        QCOMPARE(scene.circuit->BoundsRect().topLeft(), QPoint(1, 1));
        QVERIFY(!keyboard(lab)->Dragging());
        QCOMPARE(lab.recorders.sound->played.size(), 0);

        lab.release(button, at + moved);
        keys(lab, {"Space", "Right"});
        QVERIFY(scene.circuit->SwitchOn());
        QCOMPARE(scene.circuit->BoundsRect().topLeft(), QPoint(2, 1));
    }

    void keysNeverScrollTheBench()
    {
        Lab lab;
        const Scene scene = setUp(lab, false);
        QVERIFY(tabTo(lab, scene.copper));
        for (int i = 0; i < 50; ++i)
            keys(lab, {"Shift+Right", "Shift+Down"});
        keys(lab, {"PgDown", "End", "Ctrl+End", "Ctrl+Down", "Right", "Down"});
        // The strip went past the bench's corner: scroll bars offer the way, but nothing scrolled.
        QCOMPARE(scene.copper->BoundsRect().topLeft(), copperRest + QPoint(501, 501));
        QVERIFY(lab.bench()->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(lab.bench()->horizontalScrollBar()->value(), 0);
        QCOMPARE(lab.bench()->verticalScrollBar()->value(), 0);
    }

    void wholeExperimentWithoutAMouse()
    {
        Lab lab;
        QVERIFY(startAtTheButtons(lab));
        // A menu command: Tab to the materials button, Space opens the menu, Down and Enter pick.
        auto command = [&lab](int downs) {
            whenPopupOpens([downs](QWidget* menu) {
                for (int i = 0; i < downs; ++i)
                    QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            keys(lab, {"Space"});
        };
        keys(lab, {"Tab"});
        QCOMPARE(QApplication::focusWidget(), lab.form->SubstancesSB);
        command(1);
        command(4);
        auto* circuit = lab.newest<TTestCircuit>();
        auto* copper = lab.newest<TCopper>();
        QVERIFY(circuit && copper);

        keys(lab, {"Tab"}); // the copper strip, in front
        for (int i = 0; i < 40; ++i)
            keys(lab, {"Shift+Right"}); // off the circuit, to (401, 1)
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(401, 1)), 0);
        keys(lab, {"Return", "Tab", "Return"});
        QCOMPARE(mismatches(lab, picture("COPPER5"), Lab::at(circuit, TTestCircuit::SeatPlace)), 0);

        keys(lab, {"Tab", "Tab", "Space"}); // past the bin to the circuit: the switch closes
        QCOMPARE(mismatches(lab, picture("LAMBON5"), Lab::at(circuit, TTestCircuit::LampPlace)), 0);
        QCOMPARE(lab.recorders.sound->played, QStringList{"Click.wav"});

        keys(lab, {"Shift+Tab", "Shift+Tab", "Space"}); // the strip released: back, lamp dark
        QCOMPARE(mismatches(lab, picture("COPPER5"), QPoint(401, 1)), 0);
        QCOMPARE(mismatches(lab, picture("LAMBOFF5"), Lab::at(circuit, TTestCircuit::LampPlace)),
                 0);

        keys(lab, {"Delete", "Tab", "Delete"}); // the strip, then the circuit, into the bin
        QVERIFY(lab.objects<TMatterial>().empty());
        QVERIFY(lab.objects<TTestCircuit>().empty());
        QCOMPARE(lab.bench()->Controls().size(), std::size_t(1));
        QCOMPARE(pixelsARepaintChanges(lab), 0);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
