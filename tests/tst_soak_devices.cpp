// SPDX-License-Identifier: GPL-3.0-or-later
// A randomised soak of every input device at once: the mouse, the keyboard, a finger, a board's
// pen and the one-button board's still hold, interleaved and in the middle of one another's
// gestures. After every event the bench's invariants hold, the accessible tree lists the bench as
// it is and the keyboard's focus is on a live object; whenever every input has let go, no drag and
// no capture is left, and a plain click on a switch still flips it.
//
// BRENVIK_DEVSOAK_SEED picks the stream, BRENVIK_DEVSOAK_EVENTS its length,
// BRENVIK_DEVSOAK_TRACE=1 prints every event as it is sent. Holds take real time: the stream
// waits them out now and then, and a replay fires them at the same events as long as no stretch
// between two waits takes half a second.

#include "soakharness.h"
#include "testmain.h"
#include "testsupport.h"

#include "FingerJitter.h"
#include "InputOptions.h"
#include "TDragManager.h"
#include "TInputDevices.h"
#include "TKeyboard.h"
#include "TTouchTranslator.h"
#include "TWhiteboardHold.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <map>
#include <set>

using namespace testsupport;
using toolkit::TDragManager;
using toolkit::TGraphicControl;
using toolkit::TKeyboard;
using toolkit::TMouseRouter;

namespace {

// A seed that is unset or doesn't parse falls back to this one, so plain runs all draw the same
// numbers.
constexpr quint32 DefaultSeed = 20240611;
constexpr qint64 DefaultEvents = 6000;
// The bench size that turns the odds: below six objects the menu commands weigh 45 and clean
// weighs 1; from six on the menu drops to 0 and clean rises to 12. This keeps the bench from
// filling until hardly any object can be reached.
constexpr size_t CrowdedBench = 6;

// The kinds of event the stream can draw. A new kind needs a weight in Stream::next(), its values
// in fill(), a case in send(), and one in sent() if it changes what the hands hold; deviceOf() and
// describe() must know it too.
enum class Kind
{
    Move,
    Press,
    Release,
    DoubleClick,
    Key,
    TouchDown,
    TouchMove,
    TouchUp,
    SecondFinger,
    TouchCancel,
    PenHover,
    PenDown,
    PenMove,
    PenUp,
    Wait,
    Menu,
    Clean,
    Scroll,
    LetGo
};

// Used for the counters of devices cutting into one another's gestures, not for sending.
enum class Device
{
    Mouse,
    Keyboard,
    Finger,
    Pen,
    None // waits, menu commands, the clean button, scrolling, letting go
};

// LetGo falls to None although it sends mouse, pen, key and touch events of its own. Its clean-up
// therefore doesn't count as one device interrupting another.
Device deviceOf(Kind kind)
{
    switch (kind) {
    case Kind::Move:
    case Kind::Press:
    case Kind::Release:
    case Kind::DoubleClick:
        return Device::Mouse;
    case Kind::Key:
        return Device::Keyboard;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::SecondFinger:
    case Kind::TouchCancel:
        return Device::Finger;
    case Kind::PenHover:
    case Kind::PenDown:
    case Kind::PenMove:
    case Kind::PenUp:
        return Device::Pen;
    default:
        return Device::None;
    }
}

const char* buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

// One drawn event with its values settled before it is sent, so it can be logged first and the log
// shows what was about to happen. Which fields mean something depends on the kind, and some are
// reused: LetGo keeps its first key in key, and Scroll keeps its direction in at.x().
struct Event
{
    Kind kind = Kind::Move;
    Qt::MouseButton button = Qt::NoButton;
    // Filled for PenDown. Later pen events take their buttons from the stream, which remembers
    // what the pen went down with.
    Qt::MouseButtons penButtons;
    bool eraser = false;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QPoint at;      // workbench pixels
    int number = 0; // menu command, scroll percentage, milliseconds waited, finger lifted

    QString describe() const
    {
        const QString where = QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y());
        switch (kind) {
        case Kind::Move:
            return QStringLiteral("mouse to ") + where;
        case Kind::Press:
            return QStringLiteral("mouse %1 press at %2").arg(buttonName(button), where);
        case Kind::Release:
            return QStringLiteral("mouse %1 release at %2").arg(buttonName(button), where);
        case Kind::DoubleClick:
            return QStringLiteral("mouse %1 double click at %2").arg(buttonName(button), where);
        case Kind::Key:
            return QStringLiteral("key %1").arg(
                QKeySequence(QKeyCombination(modifiers, key)).toString());
        case Kind::TouchDown:
            return QStringLiteral("finger down at ") + where;
        case Kind::TouchMove:
            return QStringLiteral("finger to ") + where;
        case Kind::TouchUp:
            // A negative number stands for all fingers, the same convention as Hands::fingerUp().
            return number < 0 ? QStringLiteral("every finger lifted")
                              : QStringLiteral("finger %1 lifted").arg(number);
        case Kind::SecondFinger:
            return QStringLiteral("a second finger down at ") + where;
        case Kind::TouchCancel:
            return QStringLiteral("the system cancels the touch");
        case Kind::PenHover:
            return QStringLiteral("pen hovers at ") + where;
        case Kind::PenDown:
            return QStringLiteral("%1 down at %2")
                .arg(eraser ? QLatin1String("eraser")
                     : penButtons == Qt::MouseButtons(Qt::LeftButton)
                         ? QLatin1String("pen tip")
                         : QLatin1String("pen tip and barrel"),
                     where);
        case Kind::PenMove:
            return QStringLiteral("pen to ") + where;
        case Kind::PenUp:
            return QStringLiteral("pen lifted at ") + where;
        case Kind::Wait:
            return QStringLiteral("wait %1 ms").arg(number);
        case Kind::Menu:
            return QStringLiteral("menu command %1").arg(number);
        case Kind::Clean:
            return QStringLiteral("clean");
        case Kind::Scroll:
            return QStringLiteral("scroll %1 to %2 %")
                .arg(at.x() ? QLatin1String("across") : QLatin1String("down"))
                .arg(number);
        case Kind::LetGo:
            return QStringLiteral("let go of everything (keyboard drag: %1), click a switch")
                .arg(key == Qt::Key_Escape ? QLatin1String("Esc") : QLatin1String("Enter"));
        }
        return {};
    }
};

// Made on first use and shared from then on: the touch sequence and the cancel event must name the
// same device, or the cancel would not concern the fingers that are down.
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

// The tip and the eraser are two devices, as a real pen reports them, each made on first use and
// kept. A gesture must stay on one of them from down to up.
const QPointingDevice* penDevice(bool eraser)
{
    static std::map<bool, QPointingDevice*> devices;
    // A reference into the map: the first lookup inserts a null pointer, and the assignment below
    // fills that same slot.
    QPointingDevice*& device = devices[eraser];
    if (!device) {
        const auto end =
            eraser ? QPointingDevice::PointerType::Eraser : QPointingDevice::PointerType::Pen;
        // Adding the pointer type to 2000 gives the two ends different system ids, so Qt can tell
        // them apart.
        device = new QPointingDevice(
            QStringLiteral("board pen"), 2000 + int(end), QInputDevice::DeviceType::Stylus, end,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3,
            QString(), QPointingDeviceUniqueId(), QCoreApplication::instance());
        QWindowSystemInterface::registerInputDevice(device);
    }
    return device;
}

/// The fingers and the pen on the real window, as their drivers send them; points are workbench
/// pixels. Each new finger gets an id never used before, as touch screens number them.
class Hands
{
public:
    // The false turns off automatic sending: touch points gather in the sequence until commit(),
    // so several fingers can change in one touch event.
    explicit Hands(Lab& lab)
        : m_lab(lab), m_touch(QTest::touchEvent(lab.window(), touchScreen(), false))
    {
    }

    // Ordered by id, which is also the order the fingers came down in. The stream picks a finger
    // by its position in this map, so a replay picks the same one.
    const std::map<int, QPoint>& fingers() const { return m_fingers; }

    // A touch event describes all fingers on the screen, so those already down are listed as
    // stationary beside the new press. Leaving them out would make the event claim that they are
    // gone.
    void fingerDown(QPoint at)
    {
        const int id = m_nextFinger++;
        for (const auto& [other, where] : m_fingers)
            m_touch.stationary(other);
        m_touch.press(id, toWindow(at), m_lab.window());
        m_fingers[id] = at;
        commit();
    }
    void fingerTo(int id, QPoint to)
    {
        // The other fingers are reported as stationary. The finger that moves must already be in
        // the map, since a move of an unknown id has no press before it.
        for (const auto& [other, where] : m_fingers) {
            if (other != id)
                m_touch.stationary(other);
        }
        m_touch.move(id, toWindow(to), m_lab.window());
        m_fingers[id] = to;
        commit();
    }
    /// Lifts finger @p id, or every finger at once for -1.
    void fingerUp(int id)
    {
        // Fingers are released at the place they were last sent to, so a lift hides no movement.
        // With fingers 3 and 4 down, fingerUp(3) releases 3, reports 4 as stationary and leaves 4
        // in the map; fingerUp(-1) releases both in one touch event.
        for (const auto& [finger, where] : m_fingers) {
            if (id < 0 || finger == id)
                m_touch.release(finger, toWindow(where), m_lab.window());
            else
                m_touch.stationary(finger);
        }
        if (id < 0)
            m_fingers.clear();
        else
            m_fingers.erase(id);
        commit();
    }
    void cancelTouch()
    {
        // The cancel goes around the touch sequence, which isn't told. That does no harm because
        // the map is emptied and ids are not reused: points the sequence still remembers are not
        // named again.
        QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(
            m_lab.window(), touchScreen());
        m_fingers.clear();
        settle();
    }

    // No buttons means the pen hovers, and the pressure is then 0; with a button down it is 0.8.
    // The same call therefore serves for hover, down, move and up, depending on the buttons
    // passed.
    void pen(QPoint at, Qt::MouseButtons buttons, bool eraser)
    {
        const QPointF local = toWindow(at);
        const QPointF global = m_lab.form->mapToGlobal(local);
        QWindowSystemInterface::handleTabletEvent(m_lab.window(), penDevice(eraser), local, global,
                                                  buttons, buttons ? 0.8 : 0.0, 0, 0, 0, 0, 0);
        // Tablet events may be queued. Flushing delivers this one before the call returns, so the
        // checks after it see its effect.
        QWindowSystemInterface::flushWindowSystemEvents();
        settle();
    }

private:
    // The bench is asked for anew at each call, because the clean button can replace the workbench
    // during a run and a kept pointer would then dangle.
    QPoint toWindow(QPoint benchPoint) const
    {
        return m_lab.bench()->viewport()->mapTo(m_lab.form, benchPoint);
    }
    void commit()
    {
        m_touch.commit();
        settle();
    }

    Lab& m_lab;
    // One sequence for the whole run: it remembers where the fingers that stay down are.
    QTest::QTouchEventSequence m_touch;
    // Where each finger was last sent, in workbench pixels. It must match what has been committed,
    // as lifts and stationary points are built from it.
    std::map<int, QPoint> m_fingers;
    int m_nextFinger = 0;
};

/// Counts the holds that fire: each translator's hold is a single-shot timer of its own length,
/// and the only one of that length in the program.
class HoldCounter : public QObject
{
public:
    // Installed on the application, so it sees the timer events of objects this test has no access
    // to, such as the translators' own timers.
    HoldCounter() { qApp->installEventFilter(this); }
    ~HoldCounter() override { qApp->removeEventFilter(this); }

    qint64 touch = 0;
    qint64 board = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the timer handles its event, so the count is already up when the
        // hold takes effect. The timers are told apart by interval alone: if both hold times were
        // equal, all holds would be counted as a finger's.
        if (event->type() == QEvent::Timer) {
            if (auto* timer = qobject_cast<QTimer*>(watched); timer && timer->isSingleShot()) {
                if (timer->interval() == toolkit::TTouchTranslator::HoldTime)
                    ++touch;
                else if (timer->interval() == toolkit::TWhiteboardHold::HoldTime)
                    ++board;
            }
        }
        // The event is passed on, so the timers work as if nobody were counting.
        return false;
    }
};

/// What the stream has brought about, so a run that never reaches the interesting states shows.
struct Coverage
{
    // Goes up once for each event that got through its own checks and the bench's invariants.
    qint64 treeChecks = 0;
    qint64 letGoChecks = 0; // points where every input had let go, checked for leftovers
    qint64 switchClicks = 0;
    qint64 holdWaits = 0;
    qint64 holdDrags = 0;     // waits during which a drag began
    qint64 holdsUnbidden = 0; // fired during an event that was no wait: the run was slow there
    qint64 keyboardDrags = 0;
    // Seats, discards and cleans are not reported by the program. They are worked out by comparing
    // a Snapshot from before the event with one from after it.
    qint64 seats = 0;
    qint64 discards = 0;
    qint64 cleans = 0;
    // This and the following counters look at the state before the event is sent: they tell what
    // an event interrupted, not what it started. A drag counts either here or in the next field,
    // not in both.
    qint64 eventsDuringKeyboardDrag = 0;
    qint64 eventsDuringOtherDrag = 0;
    qint64 eventsDuringCapture = 0;
    qint64 eventsWithFingerDown = 0;
    // Devices in the middle of one another's gestures.
    qint64 keysDuringPointerDrag = 0;
    qint64 pointerEventsDuringKeyboardDrag = 0;
    qint64 mouseEventsWithFingerDown = 0;
};

class Stream
{
public:
    Stream(Lab& lab, quint32 seed, bool penEvents)
        : m_lab(lab), m_random(seed), m_penEvents(penEvents)
    {
    }

    Event next(const Hands& hands)
    {
        const size_t objects = m_lab.bench()->Controls().size();
        const bool fingers = !hands.fingers().empty();
        const bool pen = m_penButtons != Qt::NoButton;
        // A hold can only fire from a still left press (the board) or a still lone finger.
        const bool holdArmed = m_leftStill || (m_fingerStill && hands.fingers().size() == 1);
        const std::vector<std::pair<Kind, int>> weights{
            {Kind::Move, 150},
            {Kind::Press, 80},
            {Kind::Release, m_held.empty() ? 25 : 110},
            {Kind::DoubleClick, 12},
            {Kind::Key, 170},
            {Kind::TouchDown, fingers ? 0 : 60},
            {Kind::TouchMove, fingers ? 50 : 0},
            {Kind::TouchUp, fingers ? 40 : 0},
            {Kind::SecondFinger, hands.fingers().size() == 1 ? 8 : 0},
            {Kind::TouchCancel, fingers ? 4 : 0},
            {Kind::PenHover, pen || !m_penEvents ? 0 : 15},
            {Kind::PenDown, pen || !m_penEvents ? 0 : 30},
            {Kind::PenMove, pen ? 45 : 0},
            {Kind::PenUp, pen ? 30 : 0},
            {Kind::Wait, holdArmed ? 120 : 3},
            {Kind::Menu, objects < CrowdedBench ? 45 : 0},
            {Kind::Clean, objects < CrowdedBench ? 1 : 12},
            {Kind::Scroll, 8},
            {Kind::LetGo, 20},
        };
        int total = 0;
        for (const auto& [kind, weight] : weights)
            total += weight;
        int roll = int(m_random.bounded(total));
        Event event;
        for (const auto& [kind, weight] : weights) {
            if (roll < weight) {
                event.kind = kind;
                break;
            }
            roll -= weight;
        }
        fill(event, hands, holdArmed);
        return event;
    }

    /// What the materials menu is given when it opens: one of its commands, or it is dismissed.
    void answer(QMenu* menu)
    {
        const QList<QAction*> all = menu->actions();
        QList<QAction*> commands;
        // Separators are left out, as choosing one would do nothing and only look like an answer.
        std::copy_if(all.begin(), all.end(), std::back_inserter(commands),
                     [](QAction* action) { return !action->isSeparator(); });
        // Four times in five a command is chosen. These draws happen while the event that opened
        // the menu is still being sent, so they keep their place in the sequence and a replay
        // answers the same way.
        if (m_random.bounded(5) != 0 && !commands.isEmpty())
            commands[m_random.bounded(int(commands.size()))]->activate(QAction::Trigger);
        // Activating an action from code doesn't close its menu. Without this the menu would go on
        // blocking the event that opened it.
        menu->close();
    }

    /// Keeps track of what the hands hold and where they are.
    void sent(const Event& event, const Hands& hands)
    {
        // Called after the event has been sent, because send() reads the earlier record: a pen
        // move or lift needs the buttons that PenUp clears here.
        switch (event.kind) {
        case Kind::Press:
            m_held.insert(event.button);
            // Any other button stops the board's hold; a left one starts it afresh.
            m_leftStill = event.button == Qt::LeftButton;
            // Noted for any button, but it is compared only while the left press counts as still,
            // and a press of another button ends that.
            m_pressedAt = event.at;
            m_pointer = event.at;
            break;
        // A double click leaves its button up, so the record drops the button even if it was held
        // before.
        case Kind::DoubleClick:
            m_held.erase(event.button);
            m_leftStill = false;
            m_pointer = event.at;
            break;
        case Kind::Release:
            m_held.erase(event.button);
            if (event.button == Qt::LeftButton)
                m_leftStill = false;
            m_pointer = event.at;
            break;
        case Kind::Move:
            m_pointer = event.at;
            // Once the pointer has gone far enough from the press, the hold is off for good:
            // coming back doesn't arm it again, only a new left press does.
            if (toolkit::ReachesTolerance(m_pointer.x() - m_pressedAt.x(),
                                          m_pointer.y() - m_pressedAt.y(), tolerance()))
                m_leftStill = false;
            break;
        // The kind is drawn only when no finger is down, so this finger is alone and its hold is
        // armed.
        case Kind::TouchDown:
            m_fingerStill = true;
            m_fingerDownAt = event.at;
            break;
        case Kind::TouchMove:
            if (toolkit::ReachesTolerance(event.at.x() - m_fingerDownAt.x(),
                                          event.at.y() - m_fingerDownAt.y(), tolerance()))
                m_fingerStill = false;
            break;
        // A second finger ends the first one's hold, and lifting one of two doesn't start a new
        // hold for the finger that stays.
        case Kind::SecondFinger:
        case Kind::TouchCancel:
        case Kind::TouchUp:
            m_fingerStill = false;
            break;
        case Kind::PenDown:
            m_penButtons = event.penButtons;
            m_eraser = event.eraser;
            m_pen = event.at;
            break;
        case Kind::PenHover:
        case Kind::PenMove:
            m_pen = event.at;
            break;
        // Clearing the buttons marks the pen as up. Which end was used may stay as it is, because
        // the next PenDown sets it anew before a move or lift reads it.
        case Kind::PenUp:
            m_penButtons = Qt::NoButton;
            m_pen = event.at;
            break;
        case Kind::Wait:
            // Waited out: a hold fired, or nothing was armed.
            m_leftStill = m_fingerStill = false;
            break;
        default:
            break;
        }
        Q_UNUSED(hands);
    }

    /// Everything was let go, and the mouse clicked at @p pointer.
    void letGo(QPoint pointer)
    {
        // The fingers are not cleared here: Hands keeps them and has already dropped them. The
        // pen's place is kept, so the pen may next come down where it was lifted.
        m_held.clear();
        m_leftStill = m_fingerStill = false;
        m_penButtons = Qt::NoButton;
        m_pointer = pointer;
    }

    // Covers the mouse, the fingers and the pen. A keyboard drag holds nothing down, so callers
    // must ask the keyboard about it themselves.
    bool nothingHeld(const Hands& hands) const
    {
        return m_held.empty() && hands.fingers().empty() && m_penButtons == Qt::NoButton;
    }
    // Returned by reference, and send() releases buttons while looping over it. That works because
    // releasing doesn't touch this set; letGo() empties it after the loop.
    const std::set<Qt::MouseButton>& held() const { return m_held; }
    QPoint pointer() const { return m_pointer; }
    QPoint penAt() const { return m_pen; }
    bool eraser() const { return m_eraser; }
    Qt::MouseButtons penButtons() const { return m_penButtons; }

private:
    // Asked of the current workbench each time, so the stream judges stillness by the tolerance in
    // force on the bench it is playing on.
    int tolerance() const
    {
        return toolkit::TInputDevices::Of(*m_lab.bench())->Touch().JitterTolerance();
    }

    void fill(Event& event, const Hands& hands, bool holdArmed)
    {
        switch (event.kind) {
        case Kind::Press:
        case Kind::Release:
        case Kind::DoubleClick:
        case Kind::Move:
            event.button = pickButton(event.kind);
            // A button that is down cannot go down again: the hand lets go of it instead.
            if ((event.kind == Kind::Press || event.kind == Kind::DoubleClick) &&
                m_held.count(event.button))
                event.kind = Kind::Release;
            event.at = aim(event.kind, event.button, m_pointer, false);
            if (event.kind != Kind::Move)
                event.at = offTheScrollBars(event.at);
            break;
        case Kind::Key:
            pickKey(event);
            break;
        case Kind::TouchDown:
        case Kind::SecondFinger:
        case Kind::PenHover:
            event.at = onTheBench(aim(Kind::Press, Qt::LeftButton, m_pointer, true));
            break;
        case Kind::PenDown: {
            const int roll = int(m_random.bounded(10));
            event.eraser = roll == 0;
            event.penButtons = roll < 6   ? Qt::MouseButtons(Qt::LeftButton)
                               : roll < 8 ? (Qt::LeftButton | Qt::RightButton)
                                          : (Qt::LeftButton | Qt::MiddleButton);
            // The pen comes down where it hovers, or somewhere new.
            event.at = m_random.bounded(2)
                           ? m_pen
                           : onTheBench(aim(Kind::Press, Qt::RightButton, m_pen, true));
            break;
        }
        case Kind::TouchMove: {
            const auto& [id, at] =
                *std::next(hands.fingers().begin(), m_random.bounded(int(hands.fingers().size())));
            event.number = id;
            // A third of the moves wobble within the finger's jitter: it still counts as still.
            const int wobble = tolerance() - 1;
            event.at = m_random.bounded(3) == 0
                           ? m_fingerDownAt + QPoint(m_random.bounded(-wobble, wobble + 1),
                                                     m_random.bounded(-wobble, wobble + 1))
                           : onTheBench(aim(Kind::Move, Qt::LeftButton, at, true));
            break;
        }
        case Kind::TouchUp:
            event.number = hands.fingers().size() > 1 && m_random.bounded(2)
                               ? -1
                               : std::next(hands.fingers().begin(),
                                           m_random.bounded(int(hands.fingers().size())))
                                     ->first;
            break;
        case Kind::PenMove:
            event.at = onTheBench(aim(Kind::Move, Qt::LeftButton, m_pen, true));
            break;
        case Kind::PenUp:
            event.at = m_pen;
            break;
        case Kind::Wait:
            // Past the board's hold if it is armed, else past the finger's; a short breath
            // otherwise, in which only the event loop's own work is done.
            event.number = !holdArmed    ? 20
                           : m_leftStill ? toolkit::TWhiteboardHold::HoldTime + 100
                                         : toolkit::TTouchTranslator::HoldTime + 100;
            break;
        case Kind::Menu:
            event.number = m_random.bounded(3) == 0 ? 0 : 1 + int(m_random.bounded(8));
            break;
        case Kind::Scroll:
            event.number = int(m_random.bounded(101));
            event.at = QPoint(int(m_random.bounded(2)), 0);
            break;
        case Kind::LetGo:
            event.key = m_random.bounded(2) ? Qt::Key_Escape : Qt::Key_Return;
            break;
        default:
            break;
        }
    }

    void pickKey(Event& event)
    {
        // Out of 100: 25 Tab, 10 Shift+Tab, 25 arrows, 10 Space, 15 Enter, 7 Delete and 8 Esc. A
        // roll of 64, for example, is past the arrows' limit of 60 and below 70, so it is Space.
        // Going forward more often than back lets the focus travel round the bench.
        const int roll = int(m_random.bounded(100));
        static constexpr Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        if (roll < 25) {
            event.key = Qt::Key_Tab;
        } else if (roll < 35) {
            event.key = Qt::Key_Tab;
            event.modifiers = Qt::ShiftModifier;
        } else if (roll < 60) {
            event.key = arrows[m_random.bounded(4)];
            if (m_random.bounded(3) == 0)
                event.modifiers = Qt::ShiftModifier;
        } else if (roll < 70) {
            event.key = Qt::Key_Space;
        } else if (roll < 85) {
            event.key = Qt::Key_Return;
        } else if (roll < 92) {
            event.key = Qt::Key_Delete;
        } else {
            event.key = Qt::Key_Escape;
        }
    }

    Qt::MouseButton pickButton(Kind kind)
    {
        // Releases mostly let go of a button that is held, as real hands do.
        if (kind == Kind::Release && !m_held.empty() && m_random.bounded(10) < 8) {
            // The set is sorted, so the same draw picks the same held button in a replay.
            auto it = m_held.begin();
            std::advance(it, m_random.bounded(int(m_held.size())));
            return *it;
        }
        // Left 55, right 35, middle 10 in 100. Two in ten releases come here even while buttons
        // are held, so a button that isn't down may be released too.
        const int roll = int(m_random.bounded(100));
        return roll < 55 ? Qt::LeftButton : roll < 90 ? Qt::RightButton : Qt::MiddleButton;
    }

    // A button held on a scroll bar's arrow repeats on a wall-clock timer, which no seed can
    // replay; scrolling comes as an event of its own instead.
    QPoint offTheScrollBars(QPoint point) const
    {
        toolkit::TScrollBox* bench = m_lab.bench();
        QWidget* under = m_lab.form->childAt(bench->viewport()->mapTo(m_lab.form, point));
        // Points outside the window, on the bench's viewport or on widgets outside the bench stay
        // as they are. What is left is inside the scroll box but not its viewport, such as a
        // scroll bar, and is moved to the nearest point of the viewport.
        if (!under || under == bench->viewport() || !bench->isAncestorOf(under))
            return point;
        return onTheBench(point);
    }

    // Fingers and the pen stay on the bench: elsewhere Qt would make mouse events of them.
    QPoint onTheBench(QPoint point) const
    {
        // The right and bottom of a QRect are its last pixels, so clamping to them stays inside.
        const QRect inside = m_lab.bench()->viewport()->rect();
        return QPoint(std::clamp(point.x(), inside.left(), inside.right()),
                      std::clamp(point.y(), inside.top(), inside.bottom()));
    }

    // Chooses where an event lands, from the most purposeful target to the least. A single roll
    // from 0 to 99 is shared by all branches, so a branch that finds no target falls through to
    // the next with the same number.
    QPoint aim(Kind kind, Qt::MouseButton button, QPoint from, bool onBench)
    {
        const auto& controls = m_lab.bench()->Controls();
        // For a release, 0 to 79 stay at the pointer. A roll of 80 or more is past the limit for
        // objects, so 80 and 81 land near the pointer and 82 to 99 anywhere. Changing one limit
        // therefore shifts the odds of the branches below it.
        const int roll = int(m_random.bounded(100));
        // Hands mostly let go where the pointer is; a release elsewhere is a move folded into it.
        if (kind == Kind::Release && roll < 80)
            return from;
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
            // Null when a circuit or something else is dragged. Contacts are then no target, and
            // rolls below 70 go to any object instead.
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
                const TGraphicControl* circuit = circuits[m_random.bounded(int(circuits.size()))];
                // The contacts' rectangle is relative to the circuit, so the circuit's corner is
                // added to get workbench pixels.
                return circuit->BoundsRect().topLeft() + inside(TTestCircuit::ContactsRect);
            }
            if (box && roll >= 70 && roll < 80)
                return hotSpot(box);
        }
        if (roll < 70 && !controls.empty())
            return hotSpot(controls[m_random.bounded(int(controls.size()))]);
        // Up to 8 pixels either way on each axis, as the 9 is excluded.
        if (roll < 82) // near where the pointer is: around the drag threshold
            return from + QPoint(m_random.bounded(-8, 9), m_random.bounded(-8, 9));
        if (onBench) {
            // The +1 lets the last column and row be drawn too, because the upper bound is
            // excluded.
            const QRect bench = m_lab.bench()->viewport()->rect();
            return QPoint(m_random.bounded(bench.left(), bench.right() + 1),
                          m_random.bounded(bench.top(), bench.bottom() + 1));
        }
        // Anywhere: the bench, the tool panel, outside the window on every side.
        return QPoint(m_random.bounded(-60, 620), m_random.bounded(-30, 390));
    }

    // This and hotSpot() pass on the stream's own generator, so the points they choose are part of
    // the replay.
    QPoint inside(const toolkit::TRect& rect) { return RandomPointIn(m_random, rect); }
    QPoint hotSpot(const TGraphicControl* control) { return RandomHotSpot(m_random, control); }

    Lab& m_lab;
    QRandomGenerator m_random;
    const bool m_penEvents;
    std::set<Qt::MouseButton> m_held;
    QPoint m_pointer{100, 100};
    QPoint m_pressedAt;
    // True from a left press until the pointer moves too far, the button comes up, another button
    // goes down or a wait has passed. With its counterpart for the finger it raises the odds of a
    // Wait.
    bool m_leftStill = false;
    QPoint m_fingerDownAt;
    bool m_fingerStill = false;
    Qt::MouseButtons m_penButtons;
    bool m_eraser = false;
    QPoint m_pen{100, 100};
};

QString className(const QObject* object)
{
    // Null is given a name of its own, so messages can also tell of a focus or a child that isn't
    // there.
    return object ? QLatin1String(object->metaObject()->className()) : QLatin1String("nothing");
}

/// What a screen reader should read of @p control, worked out from the bench.
QString expectedDescription(const TGraphicControl* control)
{
    // Built from the circuit's state rather than from what the accessible interface says, so the
    // two can disagree. The lamp is lit only with the switch on, a sample in the contacts and one
    // that lights it. A switch that is on is called closed in the text, as in a circuit. Switch on
    // and contacts empty gives a closed switch, a dark lamp and nothing at the contacts.
    if (const auto* circuit = qobject_cast<const TTestCircuit*>(control)) {
        const TMatterial* sample = circuit->Sample();
        const bool lit = circuit->SwitchOn() && sample && lightsLamp(sample);
        return QStringLiteral("Διακόπτης %1, λάμπα %2, στις επαφές: %3")
            .arg(circuit->SwitchOn() ? QStringLiteral("κλειστός") : QStringLiteral("ανοιχτός"),
                 lit ? QStringLiteral("αναμμένη") : QStringLiteral("σβηστή"),
                 sample ? sample->Hint() : QStringLiteral("τίποτα"));
    }
    if (const auto* sample = qobject_cast<const TMatterial*>(control))
        return QStringLiteral("Δείγμα: %1, %2")
            .arg(sample->Hint(), sample->Circuit() ? QStringLiteral("στις επαφές ενός κυκλώματος")
                                                   : QStringLiteral("ελεύθερο στον πάγκο"));
    return QString(); // the bin has nothing to tell
}

/// The accessible tree lists the bench's visible objects back to front, each once, each with its
/// hint and its state in words; the keyboard's and the screen reader's focus are on live objects.
QString checkTreeAndFocus(Lab& lab)
{
    // Returns the first rule found broken, or an empty string. The order matters: the list of
    // visible objects is settled first, then the focus, then the tree, since later steps compare
    // against earlier ones.
    toolkit::TScrollBox* bench = lab.bench();
    const auto& controls = bench->Controls();
    const std::set<const TGraphicControl*> distinct(controls.begin(), controls.end());
    if (distinct.size() != controls.size())
        return QStringLiteral("an object is twice in the stacking order");
    std::vector<TGraphicControl*> visible;
    // Objects being destroyed can still be in the stacking order, but nobody may focus or read
    // them any more, so they are left out here.
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(visible),
                 [](const TGraphicControl* c) { return c->Visible() && !c->Destroying(); });
    auto live = [&visible](const QObject* object) {
        return std::find(visible.begin(), visible.end(), object) != visible.end();
    };

    const TKeyboard* keyboard = TKeyboard::Of(bench);
    if (!keyboard)
        return QStringLiteral("the workbench has no keyboard");
    if (TGraphicControl* focused = keyboard->FocusedControl(); focused && !live(focused))
        return QStringLiteral("the keyboard's focus is on a %1 that is not on the bench")
            .arg(className(focused));
    // The reader's focus may be null, which means no object has it; it must then be missing from
    // the tree as well.
    TGraphicControl* readerFocus = keyboard->AccessibleFocus();
    if (readerFocus && !live(readerFocus))
        return QStringLiteral("the accessible focus is on a %1 that is not on the bench")
            .arg(className(readerFocus));
    // The two focuses have to agree only while the bench itself has the focus and no keyboard drag
    // is under way; at other times they may differ.
    if (bench->hasFocus() && !keyboard->Dragging() && readerFocus != keyboard->FocusedControl())
        return QStringLiteral("the accessible focus is on a %1, the keyboard's on a %2")
            .arg(className(readerFocus), className(keyboard->FocusedControl()));
    // This holds one way only: a drag without the keyboard is fine, as the mouse, a finger or the
    // pen may have begun it.
    if (keyboard->Dragging() && !TDragManager::Instance().InProgress())
        return QStringLiteral("the keyboard drags, but no drag is under way");

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(bench);
    if (!tree || !tree->isValid())
        return QStringLiteral("the workbench has no accessible interface");
    QAccessibleInterface* focusChild = tree->focusChild();
    if ((focusChild ? focusChild->object() : nullptr) != readerFocus)
        return QStringLiteral("the workbench's accessible focus child is a %1, the keyboard's "
                              "accessible focus a %2")
            .arg(className(focusChild ? focusChild->object() : nullptr), className(readerFocus));
    // The count is compared before the walk, so the loop over the visible objects covers the whole
    // tree and no extra child can go unnoticed.
    if (tree->childCount() != int(visible.size()))
        return QStringLiteral("%1 objects on the bench, %2 in the accessible tree")
            .arg(visible.size())
            .arg(tree->childCount());
    for (int i = 0; i < int(visible.size()); ++i) {
        const TGraphicControl* control = visible[i];
        QAccessibleInterface* child = tree->child(i);
        if (!child || child->object() != control)
            return QStringLiteral("the accessible tree's child %1 is a %2, the bench's is a %3")
                .arg(i)
                .arg(className(child ? child->object() : nullptr), className(control));
        // Checked in both directions: the tree finds the child by number, and the child must lead
        // back to the same parent and number.
        if (!child->isValid() || child->parent() != tree || tree->indexOfChild(child) != i)
            return QStringLiteral("the accessible %1 at %2 does not know its place in the tree")
                .arg(className(control))
                .arg(i);
        if (child->text(QAccessible::Name) != control->Hint())
            return QStringLiteral("the accessible %1 is named \"%2\"")
                .arg(className(control), child->text(QAccessible::Name));
        const QString expected = expectedDescription(control);
        if (const QString read = child->text(QAccessible::Description); read != expected)
            return QStringLiteral("the accessible %1 reads \"%2\", the bench shows \"%3\"")
                .arg(className(control), read, expected);
        // Checked for all children, so exactly the object with the reader's focus may call itself
        // focused, and none may if there is no such object.
        if (child->state().focused != (control == readerFocus))
            return QStringLiteral("the accessible %1 is %2focused")
                .arg(className(control), child->state().focused ? "" : "not ");
    }
    return {};
}

/// Once every input has let go, nothing may still hold the mouse or drag.
QString checkLetGo(Lab& lab)
{
    // A running drag is reported first, because it explains a held mouse better than the holder
    // would. Called after LetGo and wherever the stream happens to have nothing held.
    if (TDragManager::Instance().InProgress())
        return QStringLiteral("a drag of a %1 outlived its gesture")
            .arg(className(TDragManager::Instance().Source()));
    if (const TMouseRouter::THolder holder = lab.bench()->MouseHolder();
        holder != TMouseRouter::THolder::Nobody)
        return QStringLiteral("the mouse is still held (by %1) after every input let go")
            .arg(holder == TMouseRouter::THolder::Control
                     ? QStringLiteral("a %1").arg(className(lab.bench()->CaptureControl()))
                     : QStringLiteral("the workbench"));
    if (TKeyboard::Of(lab.bench())->Dragging())
        return QStringLiteral("the keyboard still drags after every input let go");
    return {};
}

/// The front-most circuit whose switch is in sight and not covered, if any.
TTestCircuit* switchInSight(const Lab& lab)
{
    const QRect inSight = lab.bench()->viewport()->rect();
    const auto& controls = lab.bench()->Controls();
    // The stacking order runs from back to front, so walking it backwards meets the front-most
    // circuit first.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        auto* circuit = qobject_cast<TTestCircuit*>(*it);
        if (!circuit)
            continue;
        const QPoint rocker = Lab::at(circuit, landmarks::rocker);
        // Being inside the viewport isn't enough: another object may lie over the switch and would
        // take the click. Asking the bench what is at that point rules this out.
        if (inSight.contains(rocker) && lab.bench()->ControlAt(rocker) == circuit)
            return circuit;
    }
    return nullptr;
}

/// Who holds the mouse and what drags, for the trace.
QString traceState(const Lab& lab)
{
    // Indexed by the holder's value, so the names must stay in the order of THolder's enumerators
    // and there must be one for each.
    static const char* const holders[] = {"nobody", "a control", "the workbench", "a drag"};
    const TDragManager& drag = TDragManager::Instance();
    return QStringLiteral("[mouse held by %1, drag of %2%3]")
        .arg(QLatin1String(holders[int(lab.bench()->MouseHolder())]), className(drag.Source()),
             TKeyboard::Of(lab.bench())->Dragging() ? QLatin1String(" from the keyboard")
                                                    : QLatin1String(""));
}

/// Switches the one-button board's hold on for the workbenches made meanwhile.
struct WhiteboardOption
{
    // Has to stay on for the whole run, not just for the first window: a clean makes a new
    // workbench, which reads the option again.
    WhiteboardOption() { toolkit::InputOptions().whiteboardHold = true; }
    ~WhiteboardOption() { toolkit::InputOptions().whiteboardHold = false; }
};

} // namespace

/// The devices' stream for the harness: sends each event through its device, checks the
/// accessible tree and the keyboard's focus after it, and that nothing is left held wherever the
/// stream has let go of everything; counts what it brings about.
class DeviceSoak final : public ISoakStream
{
public:
    DeviceSoak(Lab& lab, quint32 seed, bool penEvents)
        : m_lab(&lab), m_hands(lab), m_stream(lab, seed, penEvents)
    {
    }

    QString next() override;
    QString send() override;
    QString check() override;
    void answer(QMenu* menu) override { m_stream.answer(menu); }
    void brought(const BenchSnapshot& before, const BenchSnapshot& after) override;
    QString state() const override { return traceState(*m_lab); }

    const Coverage& coverage() const { return m_coverage; }
    HoldCounter holds;

private:
    QString sendEvent(const Event& event);
    void releaseMouse(Qt::MouseButton button, QPoint at, bool doubleClick = false);
    QString checkLetGo() const { return ::checkLetGo(*m_lab); }

    Lab* m_lab;
    Hands m_hands;
    Stream m_stream;
    Coverage m_coverage;
    Event m_event;
    qint64 m_holdsBefore = 0;
};

QString DeviceSoak::next()
{
    Lab& lab = *m_lab;
    m_event = m_stream.next(m_hands);
    const TKeyboard* keyboard = TKeyboard::Of(lab.bench());
    if (keyboard->Dragging())
        ++m_coverage.eventsDuringKeyboardDrag;
    else if (TDragManager::Instance().InProgress())
        ++m_coverage.eventsDuringOtherDrag;
    if (lab.bench()->CaptureControl())
        ++m_coverage.eventsDuringCapture;
    if (!m_hands.fingers().empty())
        ++m_coverage.eventsWithFingerDown;
    const Device device = deviceOf(m_event.kind);
    const bool key = device == Device::Keyboard;
    const bool mouse = device == Device::Mouse;
    const bool pointer = mouse || device == Device::Finger || device == Device::Pen;
    if (key && !keyboard->Dragging() && TDragManager::Instance().InProgress())
        ++m_coverage.keysDuringPointerDrag;
    if (pointer && keyboard->Dragging())
        ++m_coverage.pointerEventsDuringKeyboardDrag;
    if (mouse && !m_hands.fingers().empty())
        ++m_coverage.mouseEventsWithFingerDown;
    m_holdsBefore = holds.touch + holds.board;
    return m_event.describe();
}

QString DeviceSoak::send()
{
    const QString broken = sendEvent(m_event);
    m_stream.sent(m_event, m_hands);
    if (m_event.kind != Kind::Wait && holds.touch + holds.board != m_holdsBefore)
        ++m_coverage.holdsUnbidden;
    return broken;
}

QString DeviceSoak::check()
{
    QString broken = checkTreeAndFocus(*m_lab);
    ++m_coverage.treeChecks;
    // Wherever the stream has let go of everything by itself, nothing may be left held.
    if (broken.isEmpty() && m_event.kind != Kind::LetGo && m_stream.nothingHeld(m_hands) &&
        !TKeyboard::Of(m_lab->bench())->Dragging()) {
        ++m_coverage.letGoChecks;
        broken = checkLetGo();
    }
    return broken;
}

void DeviceSoak::brought(const BenchSnapshot& before, const BenchSnapshot& after)
{
    if (!before.bench)
        ++m_coverage.cleans;
    else if (after.pairs > before.pairs)
        ++m_coverage.seats;
    else if (after.objects < before.objects)
        ++m_coverage.discards;
}

void DeviceSoak::releaseMouse(Qt::MouseButton button, QPoint at, bool doubleClick)
{
    if (doubleClick)
        m_lab->doubleClick(button, at);
    else
        m_lab->release(button, at);
}

/// Sends @p event; returns what broke when the event checks something itself.
QString DeviceSoak::sendEvent(const Event& event)
{
    Lab& lab = *m_lab;
    Hands& hands = m_hands;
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
        releaseMouse(event.button, event.at);
        break;
    case Kind::DoubleClick:
        releaseMouse(event.button, event.at, true);
        break;
    case Kind::Key: {
        const bool wasDragging = TKeyboard::Of(lab.bench())->Dragging();
        QTest::keyClick(lab.window(), event.key, event.modifiers);
        settle();
        if (!wasDragging && TKeyboard::Of(lab.bench())->Dragging())
            ++m_coverage.keyboardDrags;
        break;
    }
    case Kind::TouchDown:
    case Kind::SecondFinger:
        hands.fingerDown(event.at);
        break;
    case Kind::TouchMove:
        hands.fingerTo(event.number, event.at);
        break;
    case Kind::TouchUp:
        hands.fingerUp(event.number);
        break;
    case Kind::TouchCancel:
        hands.cancelTouch();
        break;
    case Kind::PenHover:
        hands.pen(event.at, Qt::NoButton, false);
        break;
    case Kind::PenDown:
        hands.pen(event.at, event.penButtons, event.eraser);
        break;
    case Kind::PenMove:
        hands.pen(event.at, m_stream.penButtons(), m_stream.eraser());
        break;
    case Kind::PenUp:
        hands.pen(event.at, Qt::NoButton, m_stream.eraser());
        break;
    case Kind::Wait: {
        const bool dragging = TDragManager::Instance().InProgress();
        QTest::qWait(event.number);
        settle();
        if (event.number > toolkit::TTouchTranslator::HoldTime) {
            ++m_coverage.holdWaits;
            if (!dragging && TDragManager::Instance().InProgress())
                ++m_coverage.holdDrags;
        }
        break;
    }
    case Kind::Menu:
        commands[event.number]->trigger();
        settle();
        break;
    case Kind::Clean:
        lab.form->CleanSB->click();
        settle();
        break;
    case Kind::Scroll: {
        QScrollBar* bar =
            event.at.x() ? lab.bench()->horizontalScrollBar() : lab.bench()->verticalScrollBar();
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * event.number / 100);
        settle();
        break;
    }
    case Kind::LetGo: {
        // The mouse, the pen and the keyboard let go first, the fingers last: a mouse or pen
        // event after the fingers would mend a capture the finger left behind.
        for (Qt::MouseButton button : m_stream.held())
            releaseMouse(button, m_stream.pointer());
        if (m_stream.penButtons() != Qt::NoButton)
            hands.pen(m_stream.penAt(), Qt::NoButton, m_stream.eraser());
        // Enter reaches the keyboard only while the bench has the focus; Esc always ends a drag.
        for (Qt::Key key : {event.key, Qt::Key_Escape}) {
            if (TKeyboard::Of(lab.bench())->Dragging()) {
                QTest::keyClick(lab.window(), key);
                settle();
            }
        }
        if (!hands.fingers().empty())
            hands.fingerUp(-1);
        settle();
        ++m_coverage.letGoChecks;
        if (const QString left = checkLetGo(); !left.isEmpty())
            return left;
        QPoint pointer = m_stream.pointer();
        if (TTestCircuit* circuit = switchInSight(lab)) {
            const bool wasOn = circuit->SwitchOn();
            pointer = Lab::at(circuit, landmarks::rocker);
            lab.click(Qt::LeftButton, pointer);
            ++m_coverage.switchClicks;
            if (circuit->SwitchOn() == wasOn)
                return QStringLiteral("a click on the switch of the circuit at (%1, %2) did not "
                                      "flip it")
                    .arg(circuit->Left())
                    .arg(circuit->Top());
            if (const QString left = checkLetGo(); !left.isEmpty())
                return QStringLiteral("after a click on a switch: ") + left;
        }
        m_stream.letGo(pointer);
        break;
    }
    }
    return {};
}

class TestSoakDevices : public QObject
{
    Q_OBJECT

private slots:
    void randomStream_data();
    void randomStream();
};

void TestSoakDevices::randomStream_data()
{
    QTest::addColumn<bool>("penEvents");
    // A Qt without tablet support (the Windows build) has no pen events: Windows gives the
    // program a pen as a mouse.
    if (QT_CONFIG(tabletevent))
        QTest::newRow("pen") << true;
    QTest::newRow("no pen") << false;
}

void TestSoakDevices::randomStream()
{
    QFETCH(bool, penEvents);
    const SoakSettings settings(QStringLiteral("device soak"), "BRENVIK_DEVSOAK", DefaultSeed,
                                DefaultEvents);
    // The board's hold is read by each workbench as it is made: on before the window.
    WhiteboardOption whiteboard;
    Lab lab;
    QVERIFY(QAccessible::queryAccessibleInterface(lab.bench()));
    lab.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lab.form));
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        lab.release(button, QPoint(-200, -200));

    DeviceSoak soak(lab, settings.seed, penEvents);
    BenchInvariants invariants(lab);
    const SoakOutcome outcome = RunSoak(lab, soak, invariants, settings);
    if (!outcome.passed)
        return;
    const qint64 events = settings.events;
    const Coverage& c = soak.coverage();
    const HoldCounter& holds = soak.holds;
    qInfo().noquote() << QStringLiteral("device soak: %1 whole-tree checks, %2 let-go checks, %3 "
                                        "switch clicks")
                             .arg(c.treeChecks)
                             .arg(c.letGoChecks)
                             .arg(c.switchClicks);
    qInfo().noquote()
        << QStringLiteral("device soak: holds fired: %1 of a finger, %2 of the board (%3 outside a "
                          "wait); %4 waits past a hold, %5 of which began a drag; %6 keyboard "
                          "drags")
               .arg(holds.touch)
               .arg(holds.board)
               .arg(c.holdsUnbidden)
               .arg(c.holdWaits)
               .arg(c.holdDrags)
               .arg(c.keyboardDrags);
    qInfo().noquote() << QStringLiteral(
                             "device soak: %1 seats, %2 discards, %3 cleans, %4 lamp checks (%5 "
                             "lit), %6 menus answered; events during a keyboard drag %7, during "
                             "another drag %8, while an object held the mouse %9, with a finger "
                             "down %10")
                             .arg(c.seats)
                             .arg(c.discards)
                             .arg(c.cleans)
                             .arg(invariants.lampChecks())
                             .arg(invariants.litLampChecks())
                             .arg(outcome.menusAnswered)
                             .arg(c.eventsDuringKeyboardDrag)
                             .arg(c.eventsDuringOtherDrag)
                             .arg(c.eventsDuringCapture)
                             .arg(c.eventsWithFingerDown);
    qInfo().noquote() << QStringLiteral("device soak: %1 keys during a drag of another device, %2 "
                                        "mouse, finger or pen events during a keyboard drag, %3 "
                                        "mouse events with a finger down")
                             .arg(c.keysDuringPointerDrag)
                             .arg(c.pointerEventsDuringKeyboardDrag)
                             .arg(c.mouseEventsWithFingerDown);

    // A stream that never got the devices into their gestures has not tested them; long runs
    // must have got there (short ones, for a quick look, need not).
    if (events >= 2000) {
        QVERIFY2(holds.touch > 0 && holds.board > 0, "no hold of each kind fired");
        QVERIFY2(c.keyboardDrags > 0, "the keyboard never began a drag");
        QVERIFY2(c.switchClicks > 0, "the stream never clicked a switch after letting go");
        QVERIFY2(c.seats > 0 && c.discards > 0, "the stream never seated or threw away anything");
    }
}

// The class with Q_OBJECT is defined in a source file, so its generated code has to be included
// below, after the class itself.
BRENVIK_TEST_MAIN(TestSoakDevices)

#include "tst_soak_devices.moc"
