// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAccessible.h"

#include "Announcements.h"
#include "IOperable.h"
#include "TBenchFocus.h"
#include "TGraphicControl.h"
#include "TScrollBox.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

namespace toolkit {

namespace {

/// The workbench that @p control lies on, if any.
TScrollBox* boxOf(const TGraphicControl* control)
{
    // A control that has not been put on a surface has no parent, and a surface whose widget is
    // not a TScrollBox casts to null. Both end as null, so callers need one test.
    ISurface* surface = control->Parent();
    return surface ? qobject_cast<TScrollBox*>(surface->Widget()) : nullptr;
}

// The count, the child by index and the index of a child all go through this filter, so the
// numbers they give agree with each other.
bool listed(const TGraphicControl* control)
{
    return control->Visible() && !control->Destroying();
}

/// The controls a screen reader sees on a workbench, back to front.
std::vector<TGraphicControl*> listedControls(const TScrollBox* box)
{
    std::vector<TGraphicControl*> controls;
    for (TGraphicControl* control : box->Controls()) {
        if (listed(control))
            controls.push_back(control);
    }
    return controls;
}

// Held in a function so that it exists by its first use. The reference lets the caller replace it,
// and an empty function means that no recorder is set.
std::function<void(QAccessibleEvent*)>& recorder()
{
    static std::function<void(QAccessibleEvent*)> recording;
    return recording;
}

/// Whether anyone listens: assistive technology through Qt, or a test's recorder.
bool listening()
{
    return recorder() || QAccessible::isActive();
}

// Qt asks this for objects of many kinds. Null leaves the object to Qt's other factories, so
// ordinary widgets keep their usual interfaces.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* box = qobject_cast<TScrollBox*>(object))
        return new TWorkbenchAccessible(box);
    if (auto* control = qobject_cast<TGraphicControl*>(object))
        return new TControlAccessible(control);
    return nullptr;
}

// A control that lies on no workbench is passed over, so a removal has to be told while the
// control still has its parent.
void send(TGraphicControl* control, QAccessible::Event type)
{
    if (!listening() || !boxOf(control))
        return;
    // Made now if it was not, as Qt makes it for the event: the state heard from here on counts.
    QAccessible::queryAccessibleInterface(control);
    QAccessibleEvent event(control, type);
    if (recorder())
        recorder()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

/// Gathers state announcements until the current event has been handled, so that a change made
/// in several steps (a strip released, its circuit emptied) is told once, as it ends.
class StateAnnouncer : public QObject
{
public:
    static StateAnnouncer& Instance()
    {
        static auto* announcer = new StateAnnouncer; // lives as long as the program
        return *announcer;
    }

    void Schedule(TScrollBox* box)
    {
        // A box already waiting is not added again: three changes on one workbench within one
        // event make one entry and one pass.
        if (std::find(m_boxes.begin(), m_boxes.end(), box) == m_boxes.end())
            m_boxes.emplace_back(box);
        if (m_scheduled)
            return;
        m_scheduled = true;
        // Queued, so the call runs from the event loop, after the handler that made the changes
        // has returned.
        QMetaObject::invokeMethod(this, &StateAnnouncer::announce, Qt::QueuedConnection);
    }

private:
    void announce()
    {
        // Cleared before the walk, so a change reported by someone who hears these events queues
        // another pass.
        m_scheduled = false;
        // The walk goes over a list of its own, because Schedule may add to the member meanwhile.
        // A moved-from vector has no promised content, hence the clear after it.
        const auto boxes = std::move(m_boxes);
        m_boxes.clear();
        for (const QPointer<TScrollBox>& box : boxes) {
            // The box may have been destroyed, or the listener gone, between the scheduling and
            // this call.
            if (!box || !listening())
                continue;
            for (TGraphicControl* control : listedControls(box)) {
                auto* accessible = dynamic_cast<TControlAccessible*>(
                    QAccessible::queryAccessibleInterface(control));
                // TakeStateChange also stores the new text, so ask it once per pass. An interface
                // first made by the query above starts from the present text and reports no
                // change.
                if (accessible && accessible->TakeStateChange())
                    send(control, QAccessible::DescriptionChanged);
            }
        }
    }

    std::vector<QPointer<TScrollBox>> m_boxes;
    bool m_scheduled = false;
};

/// Tells assistive technology, or a test's recorder, what the controls announce.
class Announcer final : public IAnnouncer
{
public:
    static Announcer& Instance()
    {
        static Announcer announcer;
        return announcer;
    }

    void Added(TGraphicControl* control) override { send(control, QAccessible::ObjectCreated); }
    void Removed(TGraphicControl* control) override { send(control, QAccessible::ObjectDestroyed); }
    void StateChanged(TGraphicControl* control) override
    {
        // State changes alone are gathered for later; the other announcements go out at once. With
        // no one listening nothing is queued.
        if (TScrollBox* box = boxOf(control); box && listening())
            StateAnnouncer::Instance().Schedule(box);
    }
    void Focused(TGraphicControl* control) override { send(control, QAccessible::Focus); }
    void Moved(TGraphicControl* control) override { send(control, QAccessible::LocationChanged); }
    void Renamed(TGraphicControl* control) override { send(control, QAccessible::NameChanged); }
};

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
    AddAnnouncer(&Announcer::Instance());
}

void SetAnnouncementRecorder(std::function<void(QAccessibleEvent*)> record)
{
    // Installing the announcer here as well lets a recorder hear announcements without
    // InstallAccessibility. Adding it twice has no effect.
    recorder() = std::move(record);
    AddAnnouncer(&Announcer::Instance());
}

// ---------------------------------------------------------------------------------------------
// TWorkbenchAccessible

TWorkbenchAccessible::TWorkbenchAccessible(TScrollBox* box)
    : QAccessibleWidget(box, QAccessible::Grouping)
{
}

TScrollBox* TWorkbenchAccessible::box() const
{
    // The cast holds because the constructor accepts nothing but a TScrollBox.
    return static_cast<TScrollBox*>(widget());
}

int TWorkbenchAccessible::childCount() const
{
    return static_cast<int>(listedControls(box()).size());
}

QAccessibleInterface* TWorkbenchAccessible::child(int index) const
{
    // The list is built afresh at each call, so an index holds only until a control is added,
    // hidden, shown or restacked. With three controls listed, 0 to 2 are valid and 3 gives null.
    const std::vector<TGraphicControl*> controls = listedControls(box());
    if (index < 0 || index >= std::ssize(controls))
        return nullptr;
    return QAccessible::queryAccessibleInterface(controls[index]);
}

int TWorkbenchAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const std::vector<TGraphicControl*> controls = listedControls(box());
    const auto it = std::find(controls.begin(), controls.end(), child->object());
    return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
}

QAccessibleInterface* TWorkbenchAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates, while ControlAt expects viewport pixels.
    const QPoint point = box()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!box()->viewport()->rect().contains(point))
        return nullptr;
    TGraphicControl* control = box()->ControlAt(point);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

QAccessibleInterface* TWorkbenchAccessible::focusChild() const
{
    // A workbench without a TBenchFocus reports no focused child.
    const TBenchFocus* focus = TBenchFocus::Of(box());
    TGraphicControl* focused = focus ? focus->AccessibleFocus() : nullptr;
    return focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// TControlAccessible

TControlAccessible::TControlAccessible(TGraphicControl* control)
    : QAccessibleObject(control), m_announced(stateText())
{
}

TGraphicControl* TControlAccessible::control() const
{
    return static_cast<TGraphicControl*>(object());
}

bool TControlAccessible::isValid() const
{
    // The base test comes first: it fails once the object is gone, and the later tests dereference
    // the control.
    return QAccessibleObject::isValid() && boxOf(control()) && !control()->Destroying();
}

QWindow* TControlAccessible::window() const
{
    TScrollBox* box = boxOf(control());
    // The handle belongs to the top-level window, and is null until that window has a native one.
    return box ? box->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TControlAccessible::parent() const
{
    TScrollBox* box = boxOf(control());
    return box ? QAccessible::queryAccessibleInterface(box) : nullptr;
}

QString TControlAccessible::stateText() const
{
    // A cross-cast: a control need not implement IOperable. One that does not has an empty text,
    // which never counts as changed.
    const auto* object = dynamic_cast<const IOperable*>(control());
    return object ? object->StateText() : QString();
}

QString TControlAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return control()->Hint();
    case QAccessible::Description:
        return stateText();
    default:
        return QString();
    }
}

QAccessible::State TControlAccessible::state() const
{
    QAccessible::State state;
    TScrollBox* box = boxOf(control());
    state.focusable = true;
    state.invisible = !control()->Visible();
    if (box) {
        const TBenchFocus* focus = TBenchFocus::Of(box);
        // Follows AccessibleFocus, as focusChild does, so both name the same control during a drag
        // carried by keys.
        state.focused = focus && focus->AccessibleFocus() == control();
        // Partly visible counts as on the screen. In a viewport 800 wide, a control starting at x
        // = 790 still meets it, while one starting at 800 is offscreen.
        state.offscreen = !box->viewport()->rect().intersects(control()->BoundsRect());
    }
    return state;
}

QRect TControlAccessible::rect() const
{
    TScrollBox* box = boxOf(control());
    if (!box)
        return QRect();
    const QRect bounds = control()->BoundsRect();
    // Only the corner is mapped; the size carries over. With the viewport's corner at (100, 50) on
    // the screen, bounds at (20, 30) give (120, 80).
    return QRect(box->viewport()->mapToGlobal(bounds.topLeft()), bounds.size());
}

bool TControlAccessible::TakeStateChange()
{
    // Compares texts, not events: a state that went from one text to another and back between two
    // passes is not announced.
    const QString now = stateText();
    if (now == m_announced)
        return false;
    m_announced = now;
    return true;
}

} // namespace toolkit
