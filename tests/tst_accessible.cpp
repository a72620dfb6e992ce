// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads, through Qt's accessibility: the window and buttons by name, the
// bench as a named group whose children are its objects in stacking order, each with its hint as
// name, its state in Greek and its place on screen; and the events that announce changes.

#include "testsupport.h"

#include "TAccessible.h"
#include "TKeyboard.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>

using namespace testsupport;

namespace {

// One announcement, reduced to what the tests count. The object may be gone by the time the entry
// is read, so its pointer is for comparing and not for following.
struct Heard
{
    QObject* object;
    QAccessible::Event type;
};
// Shared by all the tests of the suite, since the recorder is a plain function; init() empties it
// between them.
std::vector<Heard> heard;

// The event belongs to the caller and need not outlive this call, so its object and type are
// copied out.
void listen(QAccessibleEvent* event)
{
    heard.push_back({event->object(), event->type()});
}

// Counts since the last clear, not since the previous question, so the expected numbers in a test
// add up as it goes on.
int timesHeard(QObject* object, QAccessible::Event type)
{
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
        return h.object == object && h.type == type;
    }));
}

// Qt keeps one interface per object and returns the same one each time, which is why the tests can
// compare interfaces by pointer. An object without an interface gives null, which the callers here
// do not expect.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString description(QObject* object)
{
    return accessible(object)->text(QAccessible::Description);
}

// The keys go to the window and not to a widget, so they take the way real ones do, through
// whatever has the focus. Events are settled after each key because the next one depends on where
// the focus went.
void keys(Lab& lab, const QStringList& names)
{
    for (const QString& name : names) {
        // A name such as "Shift+Down" is parsed as a shortcut; its first combination carries the
        // key and the modifiers together.
        const QKeyCombination combination = QKeySequence(name)[0];
        QTest::keyClick(lab.window(), combination.key(), combination.keyboardModifiers());
        settle();
    }
}

// These three texts end just before the contacts' content, so a test appends a sample's name or
// the word for nothing.
const QString openDark = QStringLiteral("Διακόπτης ανοιχτός, λάμπα σβηστή, στις επαφές: ");
const QString closedDark = QStringLiteral("Διακόπτης κλειστός, λάμπα σβηστή, στις επαφές: ");
const QString closedLit = QStringLiteral("Διακόπτης κλειστός, λάμπα αναμμένη, στις επαφές: ");
const QString nothing = QStringLiteral("τίποτα");
// A point on the switch in the circuit's client pixels; Lab::at turns it into a bench point.
const QPoint rocker(330, 85);

} // namespace

// Each test builds a Lab of its own, so no objects pass from one to the next. What they share is
// the installed accessibility, the recorder and the list it fills.
class TestAccessible : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any Lab exists, so that the creation of the first objects is already
    // recorded.
    void initTestCase()
    {
        toolkit::InstallAccessibility();
        toolkit::SetAnnouncementRecorder(listen);
    }

    // Qt Test calls this before each test function and before each row of a data-driven one, so
    // the counts start from zero.
    void init() { heard.clear(); }
    // Detaches listen, so nothing is recorded once the tests are over.
    void cleanupTestCase() { toolkit::SetAnnouncementRecorder({}); }

    void windowAndButtonsAreNamed()
    {
        Lab lab;
        QCOMPARE(accessible(lab.form)->role(), QAccessible::Window);
        QCOMPARE(accessible(lab.form)->text(QAccessible::Name),
                 QStringLiteral("Ηλεκτρική αγωγιμότητα"));
        QAccessibleInterface* clean = accessible(lab.form->CleanSB);
        QCOMPARE(clean->role(), QAccessible::Button);
        QCOMPARE(clean->text(QAccessible::Name), QStringLiteral("Καθάρισμα εργαστηρίου"));
        QAccessibleInterface* materials = accessible(lab.form->SubstancesSB);
        QCOMPARE(materials->text(QAccessible::Name), QStringLiteral("Υλικά εργαστηρίου"));
        // The buttons must be reachable from the keyboard, not just readable.
        QVERIFY(clean->state().focusable && materials->state().focusable);
    }

    void benchIsAGroupOfItsObjectsInStackingOrder()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        auto* paper = lab.add<TPaper>(lab.form->CMPaper);
        // New objects appear in the same corner, the latest on top, so the press at (6, 6) takes
        // the cardboard. The drag moves it by (200, 220) and uncovers the copper, whose centre is
        // probed below.
        lab.drag(Qt::LeftButton, QPoint(6, 6), QPoint(206, 226)); // the cardboard moved aside
        auto* bin = lab.newest<TWastesBox>();

        QAccessibleInterface* bench = accessible(lab.bench());
        QCOMPARE(bench->role(), QAccessible::Grouping);
        QCOMPARE(bench->text(QAccessible::Name), QStringLiteral("Πάγκος εργαστηρίου"));
        // Each read by its Greek name, written here apart from the objects' own hints.
        const std::vector<std::pair<toolkit::TGraphicControl*, QString>> backToFront{
            {circuit, QStringLiteral("Κύκλωμα δοκιμών")},
            {bin, QStringLiteral("Κάδος απορριμμάτων")},
            {copper, QStringLiteral("Χαλκός")},
            {paper, QStringLiteral("Χαρτί")}};
        QCOMPARE(bench->childCount(), int(backToFront.size()));
        for (int i = 0; i < int(backToFront.size()); ++i) {
            QAccessibleInterface* child = bench->child(i);
            const auto& [control, name] = backToFront[size_t(i)];
            QCOMPARE(child->object(), control);
            QCOMPARE(child->role(), QAccessible::Graphic);
            QCOMPARE(child->text(QAccessible::Name), name);
            // Parent, index and child must agree with each other, since a screen reader walks the
            // tree in both directions.
            QCOMPARE(child->parent(), bench);
            QCOMPARE(bench->indexOfChild(child), i);
            // Where it lies on the screen, so that a magnifier can follow it.
            const QRect onScreen(
                lab.bench()->viewport()->mapToGlobal(control->BoundsRect().topLeft()),
                control->BoundsRect().size());
            QCOMPARE(child->rect(), onScreen);
            // childAt has to find the object on top at that point, so this works as long as
            // nothing in front covers an object's centre.
            QCOMPARE(bench->childAt(onScreen.center().x(), onScreen.center().y()), child);
        }

        // Thrown away, an object leaves the group at once.
        lab.drag(Qt::RightButton, Lab::at(paper, {5, 5}), Lab::at(bin, {50, 60}));
        // Four objects become three. The paper pointer is used just as an address from here on, to
        // find its entry in the list.
        QCOMPARE(bench->childCount(), 3);
        QCOMPARE(timesHeard(paper, QAccessible::ObjectDestroyed), 1);
        QCOMPARE(timesHeard(copper, QAccessible::ObjectDestroyed), 0);
    }

    void everyKindIsReadByItsGreekName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        // One row for each expected kind, so a kind added to that table is tested here without
        // further changes. Captions and hints are Greek and need UTF-8; the command names are
        // plain ASCII.
        for (const ExpectedKind& kind : ExpectedKinds)
            QTest::newRow(kind.row)
                << QString::fromLatin1(kind.command) << QString::fromUtf8(kind.hint);
    }

    void everyKindIsReadByItsGreekName()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        Lab lab;
        // The menu command is found by its object name. Asking for the base class TMatterial lets
        // one test body serve all the kinds; a command that puts no sample on the bench gives null
        // and fails at the next line.
        auto* sample = lab.add<TMatterial>(lab.form->findChild<QAction*>(command));
        QVERIFY(sample);
        QCOMPARE(accessible(sample)->text(QAccessible::Name), name);
        QCOMPARE(description(sample), QStringLiteral("Δείγμα: %1, ελεύθερο στον πάγκο").arg(name));
    }

    void statesInGreek_data()
    {
        QTest::addColumn<QString>("seated"); // the kind seated, or empty
        // How many times the switch is clicked. A fresh circuit is open, so 0 leaves it open and 1
        // closes it.
        QTest::addColumn<int>("flips");
        QTest::addColumn<QString>("circuitReads");
        QTest::addColumn<QString>("stripReads");
        QTest::newRow("empty, open") << QString() << 0 << openDark + nothing
                                     << QStringLiteral("Δείγμα: Χαλκός, ελεύθερο στον πάγκο");
        QTest::newRow("empty, closed") << QString() << 1 << closedDark + nothing
                                       << QStringLiteral("Δείγμα: Χαλκός, ελεύθερο στον πάγκο");
        QTest::newRow("copper, open")
            << "copper" << 0 << openDark + QStringLiteral("Χαλκός")
            << QStringLiteral("Δείγμα: Χαλκός, στις επαφές ενός κυκλώματος");
        QTest::newRow("copper, closed: lit")
            << "copper" << 1 << closedLit + QStringLiteral("Χαλκός")
            << QStringLiteral("Δείγμα: Χαλκός, στις επαφές ενός κυκλώματος");
        // The switch is closed and the contacts are filled, yet the lamp stays dark: this row
        // tells a closed circuit from a conducting one.
        QTest::newRow("graphite, closed: dark")
            << "graphite" << 1 << closedDark + QStringLiteral("Γραφίτης")
            << QStringLiteral("Δείγμα: Γραφίτης, στις επαφές ενός κυκλώματος");
    }

    void statesInGreek()
    {
        QFETCH(QString, seated);
        QFETCH(int, flips);
        QFETCH(QString, circuitReads);
        QFETCH(QString, stripReads);
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        // The two branches give different pointer types, so one is cast to the common base. An
        // empty seated also takes copper, which then stays free on the bench.
        toolkit::TGraphicControl* strip =
            seated == "graphite"
                ? lab.add<TCarbon>(lab.form->CMCarbon)
                : static_cast<toolkit::TGraphicControl*>(lab.add<TCopper>(lab.form->CMCopper));
        if (!seated.isEmpty())
            seat(lab, strip, circuit);
        else
            lab.drag(Qt::LeftButton, QPoint(6, 6), QPoint(106, 256));
        // The circuit's place is asked for at each click, after any seating, so the click lands on
        // the switch wherever the circuit lies.
        for (int i = 0; i < flips; ++i)
            lab.click(Qt::LeftButton, Lab::at(circuit, rocker));
        QCOMPARE(description(circuit), circuitReads);
        QCOMPARE(description(strip), stripReads);
        // The bin has a name but no state to tell, so its description is empty.
        QCOMPARE(description(lab.newest<TWastesBox>()), QString());
    }

    // The counts run on through the whole test, so each expected number includes the earlier
    // steps. Exact numbers matter here: a change announced twice would be read out twice.
    void changesAreAnnouncedOnce()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        auto* paper = lab.add<TPaper>(lab.form->CMPaper);
        QCOMPARE(timesHeard(circuit, QAccessible::ObjectCreated), 1);
        QCOMPARE(timesHeard(paper, QAccessible::ObjectCreated), 1);
        lab.drag(Qt::LeftButton, QPoint(6, 6), QPoint(206, 226)); // the cardboard aside
        lab.drag(Qt::LeftButton, QPoint(6, 6), QPoint(106, 256)); // the copper aside
        // The circuit is dragged by (10, 10), held at a point away from the switch, so its state
        // stays the same.
        lab.drag(Qt::LeftButton, Lab::at(circuit, {40, 120}), Lab::at(circuit, {50, 130}));
        // Moving changes no state: nothing is announced.
        QCOMPARE(timesHeard(circuit, QAccessible::DescriptionChanged), 0);

        // Seating changes both descriptions: the circuit's contacts are filled and the strip is no
        // longer free.
        seat(lab, copper, circuit);
        QCOMPARE(timesHeard(circuit, QAccessible::DescriptionChanged), 1);
        QCOMPARE(timesHeard(copper, QAccessible::DescriptionChanged), 1);
        // The switch changes the circuit alone: its count goes from 1 to 2 while the copper's
        // stays at 1.
        lab.click(Qt::LeftButton, Lab::at(circuit, rocker)); // the lamp lights
        QCOMPARE(timesHeard(circuit, QAccessible::DescriptionChanged), 2);
        QVERIFY(description(circuit).startsWith(closedLit));
        lab.click(Qt::LeftButton, Lab::at(copper, {5, 5})); // released: the lamp goes dark
        QCOMPARE(timesHeard(circuit, QAccessible::DescriptionChanged), 3);
        QCOMPARE(timesHeard(copper, QAccessible::DescriptionChanged), 2);
        // The switch is still closed from the click above, so the text says closed, dark and
        // nothing in the contacts.
        QCOMPARE(description(circuit), closedDark + nothing);

        // A non-conductor seated and released: the lamp stays dark, but the contacts change.
        seat(lab, paper, circuit);
        lab.click(Qt::LeftButton, Lab::at(paper, {5, 5}));
        // Three from before, one for seating the cardboard and one for releasing it. The copper
        // stays at 2, as it took no part.
        QCOMPARE(timesHeard(circuit, QAccessible::DescriptionChanged), 5);
        QCOMPARE(timesHeard(paper, QAccessible::DescriptionChanged), 2);
        QCOMPARE(timesHeard(copper, QAccessible::DescriptionChanged), 2);
    }

    void keyboardFocusIsTheScreenReadersFocus()
    {
        Lab lab;
        auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
        auto* copper = lab.add<TCopper>(lab.form->CMCopper);
        lab.form->activateWindow();
        // Keyboard focus is given in an active window, so the test waits for that before it sends
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(lab.form));
        // A known start outside the bench: the bench then reports no focused child, and the next
        // Tab leads into it.
        lab.form->SubstancesSB->setFocus(Qt::OtherFocusReason);
        settle();
        QAccessibleInterface* bench = accessible(lab.bench());
        QCOMPARE(bench->focusChild(), nullptr);

        keys(lab, {"Tab"});
        QCOMPARE(bench->focusChild(), accessible(copper));
        QVERIFY(accessible(copper)->state().focused);
        QVERIFY(!accessible(circuit)->state().focused);
        QCOMPARE(timesHeard(copper, QAccessible::Focus), 1);

        // Return picks the strip up and Tab goes on to a place to drop it. The focus announced is
        // then the target's, so the pupil hears where the strip would land.
        keys(lab, {"Return", "Tab"}); // over the circuit's contacts: the circuit is told
        QCOMPARE(bench->focusChild(), accessible(circuit));
        QCOMPARE(timesHeard(circuit, QAccessible::Focus), 1);
        keys(lab, {"Return"}); // seated: back on the strip
        QCOMPARE(bench->focusChild(), accessible(copper));
        // Coming back to the strip is announced anew, which makes its second Focus event.
        QCOMPARE(timesHeard(copper, QAccessible::Focus), 2);

        keys(lab, {"Shift+Down"}); // a seated strip does not move
        QCOMPARE(timesHeard(copper, QAccessible::LocationChanged), 0);
        // Two Tabs lead from the strip to the circuit, which unlike the seated strip can be moved.
        // One step gives one LocationChanged.
        keys(lab, {"Tab", "Tab", "Shift+Right"});
        QCOMPARE(timesHeard(circuit, QAccessible::LocationChanged), 1);
    }
};

// This main makes a plain QApplication and sets no title as runSuite does, so the window's name
// expected above has to come about without it.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
