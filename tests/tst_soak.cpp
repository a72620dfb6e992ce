// SPDX-License-Identifier: GPL-3.0-or-later
// A randomised soak: long, seeded streams of what a pupil's mouse and keyboard can do, with the
// bench's invariants checked after every single event.
//
// BRENVIK_SOAK_SEED picks the stream, BRENVIK_SOAK_EVENTS its length, BRENVIK_SOAK_TRACE=1 prints
// every event as it is sent (to find the last one before a crash).

#include "soakharness.h"
#include "testmain.h"
#include "testsupport.h"

#include "TApplication.h"
#include "TDragManager.h"
#include "TVoiceChoice.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QApplication>
#include <QMenu>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <set>

using namespace testsupport;
using toolkit::TDragManager;
using toolkit::TGraphicControl;

namespace {

constexpr quint32 DefaultSeed = 20240607;
constexpr qint64 DefaultEvents = 100000;
// Enough objects to overlap, pair and get in each other's way; more only slows the stream.
constexpr size_t CrowdedBench = 6;

enum class Kind
{
    Move,
    Press,
    Release,
    DoubleClick,
    Escape,
    Menu,
    Clean,
    Scroll
};

struct Event
{
    Kind kind = Kind::Move;
    Qt::MouseButton button = Qt::NoButton;
    QPoint at; // workbench pixels
    int command = 0;

    QString describe() const
    {
        static const char* const kinds[] = {"move",   "press", "release", "double-click",
                                            "escape", "menu",  "clean",   "scroll"};
        const char* button = this->button == Qt::LeftButton    ? "left"
                             : this->button == Qt::RightButton ? "right"
                                                               : "middle";
        switch (kind) {
        case Kind::Move:
            return QStringLiteral("move to (%1, %2)").arg(at.x()).arg(at.y());
        case Kind::Press:
        case Kind::Release:
        case Kind::DoubleClick:
            return QStringLiteral("%1 %2 at (%3, %4)")
                .arg(QLatin1String(kinds[int(kind)]), QLatin1String(button))
                .arg(at.x())
                .arg(at.y());
        case Kind::Menu:
            return QStringLiteral("menu command %1").arg(command);
        case Kind::Scroll:
            return QStringLiteral("scroll %1 to %2 %")
                .arg(at.x() ? QLatin1String("across") : QLatin1String("down"))
                .arg(command);
        default:
            return QLatin1String(kinds[int(kind)]);
        }
    }
};

/// What the stream has brought about, so a run that never reaches the interesting states shows.
struct Coverage
{
    qint64 seats = 0;
    qint64 releases = 0;
    qint64 discards = 0;
    qint64 cleans = 0;
    qint64 switchFlips = 0;
    qint64 eventsDuringDrag = 0;
    qint64 eventsDuringHandMove = 0;
};

class Soak
{
public:
    Soak(Lab& lab, quint32 seed) : m_lab(lab), m_random(seed) {}

    Event next()
    {
        Event event;
        const size_t objects = m_lab.bench()->Controls().size();
        const int roll = int(m_random.bounded(1000));
        if (roll < 400) {
            event.kind = Kind::Move;
        } else if (roll < 620) {
            event.kind = Kind::Press;
        } else if (roll < 850) {
            event.kind = Kind::Release;
        } else if (roll < 900) {
            event.kind = Kind::DoubleClick;
        } else if (roll < 940) {
            event.kind = Kind::Escape;
        } else if (roll < 950) {
            event.kind = Kind::Scroll;
        } else if (roll < 998) {
            // A crowded bench is thinned out by the clean command now and then.
            event.kind = objects < CrowdedBench      ? Kind::Menu
                         : m_random.bounded(40) == 0 ? Kind::Clean
                                                     : Kind::Move;
        } else {
            event.kind = Kind::Clean;
        }
        event.button = pickButton(event.kind);
        if (event.kind == Kind::Scroll) {
            event.command = int(m_random.bounded(101));
            event.at = QPoint(int(m_random.bounded(2)), 0);
        } else {
            // Circuits are a third of what the menu brings: samples need somewhere to sit.
            event.command = m_random.bounded(3) == 0 ? 0 : 1 + int(m_random.bounded(8));
            event.at = aim(event.kind, event.button);
            if (event.kind != Kind::Move)
                event.at = offTheScrollBars(event.at);
        }
        return event;
    }

    /// What the materials menu is given when it opens: one of its commands, or it is dismissed.
    void answer(QMenu* menu)
    {
        const QList<QAction*> all = menu->actions();
        QList<QAction*> commands;
        std::copy_if(all.begin(), all.end(), std::back_inserter(commands),
                     [](QAction* action) { return !action->isSeparator(); });
        if (m_random.bounded(5) != 0 && !commands.isEmpty())
            commands[m_random.bounded(int(commands.size()))]->activate(QAction::Trigger);
        menu->close();
    }

    /// Keeps track of the buttons held and where the pointer is.
    void sent(const Event& event)
    {
        if (event.kind == Kind::Press)
            m_held.insert(event.button);
        else if (event.kind == Kind::Release || event.kind == Kind::DoubleClick)
            m_held.erase(event.button);
        if (event.kind == Kind::Move || event.kind == Kind::Press || event.kind == Kind::Release ||
            event.kind == Kind::DoubleClick)
            m_pointer = event.at;
    }

private:
    Qt::MouseButton pickButton(Kind kind)
    {
        // Releases mostly let go of a button that is held, as real hands do.
        if (kind == Kind::Release && !m_held.empty() && m_random.bounded(10) < 8) {
            auto it = m_held.begin();
            std::advance(it, m_random.bounded(int(m_held.size())));
            return *it;
        }
        const int roll = int(m_random.bounded(100));
        return roll < 55 ? Qt::LeftButton : roll < 90 ? Qt::RightButton : Qt::MiddleButton;
    }

private:
    // A button held on a scroll bar's arrow repeats on a wall-clock timer, which no seed can
    // replay; scrolling comes as an event of its own instead.
    QPoint offTheScrollBars(QPoint point) const
    {
        toolkit::TScrollBox* bench = m_lab.bench();
        QWidget* under = m_lab.form->childAt(bench->viewport()->mapTo(m_lab.form, point));
        if (!under || under == bench->viewport() || !bench->isAncestorOf(under))
            return point;
        const QRect inside = bench->viewport()->rect();
        return QPoint(std::clamp(point.x(), inside.left(), inside.right()),
                      std::clamp(point.y(), inside.top(), inside.bottom()));
    }

    QPoint aim(Kind kind, Qt::MouseButton button)
    {
        const auto& controls = m_lab.bench()->Controls();
        const int roll = int(m_random.bounded(100));
        // Hands mostly let go where the pointer is; a release elsewhere is a move folded into it.
        if (kind == Kind::Release && roll < 80)
            return m_pointer;
        // Half the right presses pick up a free strip: that is how strips get seated.
        if (kind == Kind::Press && button == Qt::RightButton && roll < 50) {
            std::vector<TGraphicControl*> free;
            for (TGraphicControl* control : controls) {
                if (auto* sample = qobject_cast<TMatterial*>(control); sample && !sample->Circuit())
                    free.push_back(sample);
            }
            if (!free.empty())
                return hotSpot(free[m_random.bounded(int(free.size()))]);
        }
        // A drag under way heads for the places that take a drop: free contacts for a free
        // sample, the bin for anything.
        if (kind == Kind::Move && TDragManager::Instance().InProgress()) {
            const auto* sample = qobject_cast<const TMatterial*>(TDragManager::Instance().Source());
            std::vector<TGraphicControl*> circuits;
            TGraphicControl* box = nullptr;
            for (TGraphicControl* control : controls) {
                if (auto* circuit = qobject_cast<TTestCircuit*>(control);
                    circuit && !circuit->Sample())
                    circuits.push_back(circuit);
                else if (qobject_cast<TWastesBox*>(control))
                    box = control;
            }
            if (sample && !circuits.empty() && roll < 70) {
                // Contacts hidden under other objects take no drop; look for an open spot.
                QPoint spot;
                for (int attempt = 0; attempt < 4; ++attempt) {
                    const TGraphicControl* circuit =
                        circuits[m_random.bounded(int(circuits.size()))];
                    spot = circuit->BoundsRect().topLeft() + inside(TTestCircuit::ContactsRect);
                    if (m_lab.bench()->ControlAt(spot) == circuit)
                        break;
                }
                return spot;
            }
            if (box && roll >= 70 && roll < 80)
                return hotSpot(box);
        }
        if (roll < 70 && !controls.empty())
            return hotSpot(controls[m_random.bounded(int(controls.size()))]);
        if (roll < 82) // near where the pointer is: around the drag threshold
            return m_pointer + QPoint(m_random.bounded(-8, 9), m_random.bounded(-8, 9));
        // Anywhere: the bench, the tool panel, outside the window on every side.
        return QPoint(m_random.bounded(-60, 620), m_random.bounded(-30, 390));
    }

    QPoint inside(const toolkit::TRect& rect) { return RandomPointIn(m_random, rect); }
    QPoint hotSpot(const TGraphicControl* control) { return RandomHotSpot(m_random, control); }

    Lab& m_lab;
    QRandomGenerator m_random;
    std::set<Qt::MouseButton> m_held;
    QPoint m_pointer{100, 100};
};

void send(Lab& lab, const Event& event)
{
    QAction* const commands[] = {lab.form->CMCircuit, lab.form->CMAluminum, lab.form->CMIron,
                                 lab.form->CMCopper,  lab.form->CMPaper,    lab.form->CMZinc,
                                 lab.form->CMGlass,   lab.form->CMCarbon,   lab.form->CMWood};
    switch (event.kind) {
    case Kind::Move:
        lab.move(event.at);
        break;
    case Kind::Press:
        lab.press(event.button, event.at);
        break;
    case Kind::Release:
        lab.release(event.button, event.at);
        break;
    case Kind::DoubleClick:
        lab.doubleClick(event.button, event.at);
        break;
    case Kind::Escape:
        lab.key(Qt::Key_Escape);
        break;
    case Kind::Menu:
        commands[event.command]->trigger();
        settle();
        break;
    case Kind::Clean:
        lab.form->CleanSB->click();
        settle();
        break;
    case Kind::Scroll: {
        QScrollBar* bar =
            event.at.x() ? lab.bench()->horizontalScrollBar() : lab.bench()->verticalScrollBar();
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * event.command / 100);
        settle();
        break;
    }
    }
}

/// The soak's stream for the harness, counting what it brings about.
class MouseStream final : public ISoakStream
{
public:
    MouseStream(Lab& lab, quint32 seed) : m_lab(lab), m_soak(lab, seed) {}

    QString next() override
    {
        m_event = m_soak.next();
        if (TDragManager::Instance().InProgress())
            ++coverage.eventsDuringDrag;
        if (m_lab.bench()->CaptureControl())
            ++coverage.eventsDuringHandMove;
        return m_event.describe();
    }
    QString send() override
    {
        ::send(m_lab, m_event);
        m_soak.sent(m_event);
        return {};
    }
    void answer(QMenu* menu) override { m_soak.answer(menu); }
    void brought(const BenchSnapshot& before, const BenchSnapshot& after) override
    {
        if (!before.bench) {
            ++coverage.cleans;
            return;
        }
        if (after.pairs > before.pairs)
            ++coverage.seats;
        if (after.pairs < before.pairs && after.objects == before.objects)
            ++coverage.releases;
        if (after.objects < before.objects)
            ++coverage.discards;
        if (after.switchesOn != before.switchesOn)
            ++coverage.switchFlips;
    }

    Coverage coverage;

private:
    Lab& m_lab;
    Soak m_soak;
    Event m_event;
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void randomStream() { soak(false); }
    /// The same with the voice on, speaking to the test's own speech service
    /// (tests/speech_service.sh running): its longest event is the figure to compare.
    void randomStreamWithVoice();

private:
    void soak(bool voice);
};

void TestSoak::randomStreamWithVoice()
{
    if (qEnvironmentVariable("BRENVIK_SPEECH_MODE") != QLatin1String("running"))
        QSKIP("needs the test's own speech service: run by tests/speech_service.sh running");
    soak(true);
}

void TestSoak::soak(bool voice)
{
    const SoakSettings settings(voice ? QStringLiteral("soak with the voice")
                                      : QStringLiteral("soak"),
                                "BRENVIK_SOAK", DefaultSeed, DefaultEvents);
    Lab lab;
    if (voice)
        (new TVoiceChoice(*lab.form))->Toggle();
    // Whatever earlier tests left held is let go, and a press of this stream never makes a
    // double click with one of theirs: the stream alone decides what happens.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        lab.release(button, QPoint(-200, -200));

    MouseStream stream(lab, settings.seed);
    BenchInvariants invariants(lab);
    const SoakOutcome outcome = RunSoak(lab, stream, invariants, settings);
    if (!outcome.passed)
        return;
    const Coverage& coverage = stream.coverage;
    const qint64 events = settings.events;
    qInfo().noquote() << QStringLiteral(
                             "soak: %1 seats, %2 releases from a seat, %3 discards, %4 cleans, "
                             "%5 switch flips, %6 lamp checks (%7 lit), %8 events during a drag, "
                             "%9 while an object held the mouse, %10 materials menus answered")
                             .arg(coverage.seats)
                             .arg(coverage.releases)
                             .arg(coverage.discards)
                             .arg(coverage.cleans)
                             .arg(coverage.switchFlips)
                             .arg(invariants.lampChecks())
                             .arg(invariants.litLampChecks())
                             .arg(coverage.eventsDuringDrag)
                             .arg(coverage.eventsDuringHandMove)
                             .arg(outcome.menusAnswered);

    // A stream that never seats, releases or discards anything has not tested the bench; long
    // runs must have got there (short ones, for a quick look, need not).
    if (events >= 20000) {
        QVERIFY2(coverage.seats > 0 && coverage.releases > 0,
                 "the stream never seated and released a sample");
        QVERIFY2(coverage.discards > 0, "the stream never threw anything away");
        QVERIFY2(coverage.cleans > 0, "the stream never cleaned the bench");
        QVERIFY2(invariants.lampChecks() > 0, "the stream never had a lamp in sight");
    }
}

BRENVIK_TEST_MAIN(TestSoak)

#include "tst_soak.moc"
