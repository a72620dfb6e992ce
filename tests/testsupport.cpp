// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include "Pictures.h"
#include "SheetStore.h"
#include "TDragManager.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>
#include <qpa/qplatformbackingstore.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace testsupport {

// The name goes into the list before onPlay runs, so a check made there already finds this sound
// as the last entry of played. Nothing is really played: the call returns as soon as the callback
// does.
void RecordingSound::PlaySync(const QString& bareName)
{
    played << bareName;
    // onPlay is empty unless a test sets it, and calling an empty std::function throws.
    if (onPlay)
        onPlay();
}

// Members are initialised in the order the class declares them, so the three plain pointers are
// set before the calls that hand the same objects to Services. Services then owns the recorders;
// the plain pointers just let a test look at them. The unique_ptr members keep the services that
// were installed before.
Recorders::Recorders()
    : sound(new RecordingSound), messageBox(new RecordingMessageBox),
      errorBox(new RecordingErrorBox),
      m_sound(toolkit::Services::SetSound(std::unique_ptr<toolkit::ISoundPlayer>(sound))),
      m_messageBox(
          toolkit::Services::SetMessageBox(std::unique_ptr<toolkit::IMessageBox>(messageBox))),
      m_errorBox(toolkit::Services::SetErrorBox(std::unique_ptr<toolkit::IErrorBox>(errorBox)))
{
}

// Putting a former service back drops the recorder that stood in its place, so sound, messageBox
// and errorBox must not be used after this.
Recorders::~Recorders()
{
    toolkit::Services::SetSound(std::move(m_sound));
    toolkit::Services::SetMessageBox(std::move(m_messageBox));
    toolkit::Services::SetErrorBox(std::move(m_errorBox));
}

namespace {

// The offscreen platform warns about window features it lacks, and QTest about points outside
// the window, which the gestures reach on purpose; the warnings say nothing here.
void quietPlatformWarnings()
{
    // The static makes the installation happen once per process, although each Lab calls this
    // function. A second installation would get this same handler back as the previous one, and it
    // would then call itself without end. A static needs no capture, so the lambda still converts
    // to a plain function pointer.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                (message.startsWith(QLatin1String("This plugin does not support")) ||
                 message.contains(QLatin1String("occurs outside target window"))))
                return;
            previous(type, context, message);
        });
}

} // namespace

// The environment is changed first, because the folders asked for afterwards may be derived from
// it. Create this object before any code that looks up or remembers such a folder.
PrivateFolders::PrivateFolders()
{
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_STATE_HOME", (m_dir.path() + QStringLiteral("/state")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    // Where the state folder lies outside m_dir, an earlier run that crashed may have left sheets
    // there, since its destructor did not run.
    QDir(stateFolder()).removeRecursively();
}

// The temporary folder removes itself when m_dir is destroyed after this body; this line is for a
// state folder that lies elsewhere.
PrivateFolders::~PrivateFolders()
{
    QDir(stateFolder()).removeRecursively();
}

QString PrivateFolders::stateFolder() const
{
    return StateFolder();
}

// Bare file names, without the folder, sorted by name so that tests can compare the list directly.
// A folder that does not exist gives an empty list.
QStringList PrivateFolders::sheets() const
{
    return QDir(stateFolder()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

// A comparison of path texts: it holds where Qt derives the Documents folder from HOME, which the
// constructor pointed at m_dir.
bool PrivateFolders::documentsArePrivate() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) == documents();
}

// The recorders are a member, so they are already installed when the form is created and catch
// what it does while starting. The warning filter also comes before the form, whose creation and
// showing may set the warnings off.
Lab::Lab()
{
    quietPlatformWarnings();
    form = new TBrenvikForm;
    showExposed(*form, "the laboratory window was not exposed");
}

// The form goes while the recorders are still in place, because members are destroyed after this
// body. The events left over from its deletion are handled here too, so they do not run into the
// next test's Lab.
Lab::~Lab()
{
    delete form;
    settle();
}

QWindow* Lab::window() const
{
    return form->windowHandle();
}

QWidget* Lab::inputWindow() const
{
    return form;
}

QWidget* Lab::inputViewport() const
{
    return bench()->viewport();
}

// The point is worked out from where the object lies now, so ask again after a move. An object at
// (100, 50) and the client point (5, 5) give (105, 55).
QPoint Lab::at(const toolkit::TGraphicControl* object, QPoint client)
{
    return object->BoundsRect().topLeft() + client;
}

// Each call takes the store's picture anew and so sees the latest painting. To read many pixels of
// one moment, make a single ShownBench and ask that.
QRgb Lab::pixel(QPoint benchPoint) const
{
    return ShownBench(*bench()).pixel(benchPoint);
}

// The viewport paints into the backing store of its top-level window, hence the detour through
// window() and the offset in m_origin. The store is measured in device pixels, the origin and size
// in logical ones, and m_ratio leads from one to the other. The window must have been shown, or
// there is no backing store to read.
ShownBench::ShownBench(const toolkit::TScrollBox& bench)
{
    const QWidget* viewport = bench.viewport();
    QWidget* window = viewport->window();
    m_store = window->backingStore()->handle()->toImage();
    m_origin = viewport->mapTo(window, QPoint(0, 0));
    m_size = viewport->size();
    m_ratio = window->devicePixelRatioF();
}

// The origin is added before scaling because it is in logical pixels as well. Adding 0.5 aims at
// the middle of the zoomed block: at ratio 1.5, logical pixel 2 covers 3.0 to 4.5 and its centre
// 3.75 gives device pixel 3.
QPoint ShownBench::device(QPoint benchPoint) const
{
    const QPoint at = m_origin + benchPoint;
    if (m_ratio == 1.0)
        return at;
    return QPoint(int(std::floor((at.x() + 0.5) * m_ratio)),
                  int(std::floor((at.y() + 0.5) * m_ratio)));
}

// The alpha bits are forced on so that values compare equal whatever alpha the store's format
// holds. The point must lie in rect(); QImage::pixel gives nothing meaningful outside its picture.
QRgb ShownBench::pixel(QPoint benchPoint) const
{
    return m_store.pixel(device(benchPoint)) | 0xff000000u;
}

QImage ShownBench::image(const QRect& area) const
{
    // Without zoom, bench and device pixels coincide and one copy does. Otherwise the area is
    // sampled point by point, and the result still has one pixel per bench pixel, so callers need
    // not know the zoom.
    if (m_ratio == 1.0)
        return m_store.copy(area.translated(m_origin)).convertToFormat(QImage::Format_RGB32);
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            picture.setPixel(x, y, pixel(area.topLeft() + QPoint(x, y)));
    }
    return picture;
}

QImage shown(const toolkit::TScrollBox& bench)
{
    return ShownBench(bench).image();
}

// RGB32 is also the format ShownBench::image gives, so the two can be compared row by row as QRgb
// values.
QImage picture(const QString& name)
{
    return toolkit::LoadPictureResource(name).convertToFormat(QImage::Format_RGB32);
}

QImage outlineSquare()
{
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::white);
    QPainter painter(&square);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so 63 puts
    // them on the last column and row of the 64-pixel square.
    painter.drawRect(0, 0, 63, 63);
    return square;
}

// Reads the whole comparison from one ShownBench, so every pixel belongs to the same moment.
int mismatches(const Lab& lab, const QImage& expected, QPoint place, bool seeThrough)
{
    const ShownBench surface(*lab.bench());
    const QRgb key = expected.pixel(0, expected.height() - 1) | 0xff000000u;
    int compared = 0;
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint at = place + QPoint(x, y);
            const QRgb want = expected.pixel(x, y) | 0xff000000u;
            // The range test comes before the pixel is read below. A 64 x 64 picture with just its
            // left 10 columns in sight is compared in at most 640 pixels.
            if (!surface.rect().contains(at) || (seeThrough && want == key))
                continue;
            ++compared;
            if ((surface.pixel(at) | 0xff000000u) != want)
                ++wrong;
        }
    }
    // Without the -1, a picture wholly out of sight would pass as a perfect match. The same value
    // results when all the visible pixels are in the skipped key colour.
    return compared ? wrong : -1;
}

// Both points are worked out before the drag starts, from where the two objects lie at that time.
// The press is made 5 pixels inside the sample's corner, so that spot should not be covered by
// another object.
void seat(Lab& lab, toolkit::TGraphicControl* sample, toolkit::TGraphicControl* circuit)
{
    lab.drag(Qt::RightButton, Lab::at(sample, {5, 5}), Lab::at(circuit, {200, 15}));
}

bool lightsLamp(const TMatterial* sample)
{
    const auto kind =
        std::find_if(ExpectedKinds.begin(), ExpectedKinds.end(), [sample](const auto& k) {
            return sample->Hint() == QString::fromUtf8(k.hint);
        });
    // Stops the whole run rather than answering false, which would let an unknown kind pass for a
    // non-conductor. It also guarantees that kind points at an entry below.
    if (kind == ExpectedKinds.end())
        qFatal("a sample of a kind the tests do not know: %s", qPrintable(sample->Hint()));
    return kind->lights;
}

HiddenPictures::HiddenPictures(const QStringList& upperCaseNames)
{
    toolkit::SetHiddenPictureNames(upperCaseNames);
}

// Clears the list instead of restoring an earlier one, so two of these objects should not be alive
// at the same time.
HiddenPictures::~HiddenPictures()
{
    toolkit::SetHiddenPictureNames({});
}

// The two lamp pictures are loaded once, since check() is meant to run after every event.
BenchInvariants::BenchInvariants(Lab& lab)
    : m_lab(lab), m_lampOn(picture(QStringLiteral("LambOn5"))),
      m_lampOff(picture(QStringLiteral("LambOff5")))
{
}

// Reports the first broken rule and stops. The order matters: a pointer is looked up among the
// living objects before a later test follows it. Call it once pending events are handled, or
// objects waiting for deletion are reported as survivors.
QString BenchInvariants::check()
{
    using toolkit::TDragManager;
    using toolkit::TGraphicControl;
    toolkit::TScrollBox* bench = m_lab.bench();
    if (!bench)
        return QStringLiteral("the window has no workbench");
    const auto& controls = bench->Controls();
    // Holds addresses for lookup, so a pointer can be tested here without touching the object it
    // once pointed to.
    const std::set<const QObject*> alive(controls.begin(), controls.end());

    int boxes = 0;
    for (TGraphicControl* control : controls) {
        // The Qt parent and the program's own Parent() are kept separately, and both must name
        // this bench.
        if (control->parent() != bench || control->Parent() != bench)
            return QStringLiteral("an object on the bench is not owned by it");
        if (control->Destroying())
            return QStringLiteral("a destroyed object is still on the bench");
        if (qobject_cast<TWastesBox*>(control))
            ++boxes;
    }
    if (boxes != 1)
        return QStringLiteral("%1 waste boxes on the bench").arg(boxes);
    // Nothing the window holds lives outside the current workbench, and nothing the bench
    // owns is missing from it: freed objects are gone once the events are handled.
    for (TGraphicControl* control : m_lab.form->findChildren<TGraphicControl*>()) {
        // findChildren searches the form at all depths, so objects under an old bench that still
        // hangs in the window are found as well.
        if (!alive.count(control))
            return QStringLiteral("an object that is not on the current bench survived (%1)")
                .arg(QLatin1String(control->metaObject()->className()));
    }

    for (TGraphicControl* control : controls) {
        if (auto* circuit = qobject_cast<TTestCircuit*>(control)) {
            TMatterial* sample = circuit->Sample();
            if (sample && !alive.count(sample))
                return QStringLiteral("a circuit refers to a sample that is gone");
            if (sample && sample->Circuit() != circuit)
                return QStringLiteral("a circuit holds a sample that does not hold it");
            // The flag must agree in both directions: copper seated demands true, while graphite
            // seated or empty contacts demand false.
            if (circuit->ConductorIn() != (sample && lightsLamp(sample)))
                return QStringLiteral("conductor flag %1 with %2 seated")
                    .arg(circuit->ConductorIn())
                    .arg(sample ? QLatin1String(sample->metaObject()->className())
                                : QLatin1String("nothing"));
            if (sample && sample->BoundsRect().topLeft() !=
                              circuit->BoundsRect().topLeft() + TTestCircuit::SeatPlace)
                return QStringLiteral("a seated sample lies at (%1, %2) of its circuit")
                    .arg(sample->Left() - circuit->Left())
                    .arg(sample->Top() - circuit->Top());
            if (const QString lamp = checkLamp(circuit); !lamp.isEmpty())
                return lamp;
        } else if (auto* sample = qobject_cast<TMatterial*>(control)) {
            // The same pairing seen from the sample's side. It catches a sample that still names a
            // circuit whose contacts are empty or hold another one, which the circuit's branch
            // cannot notice.
            if (sample->Circuit() && !alive.count(sample->Circuit()))
                return QStringLiteral("a sample refers to a circuit that is gone");
            if (sample->Circuit() && sample->Circuit()->Sample() != sample)
                return QStringLiteral("a sample holds a circuit that does not hold it");
        }
    }

    // Only the object that holds the mouse may be in a hand-move.
    for (TGraphicControl* control : controls) {
        if (moving(control) && bench->CaptureControl() != control)
            return QStringLiteral("a %1 moves by hand without holding the mouse")
                .arg(QLatin1String(control->metaObject()->className()));
    }
    if (TGraphicControl* capture = bench->CaptureControl(); capture && !alive.count(capture))
        return QStringLiteral("the mouse is held by an object that is not on the bench");
    const TDragManager& drag = TDragManager::Instance();
    if (drag.Source() && !alive.count(drag.Source()))
        return QStringLiteral("the drag carries an object that is not on the bench");
    // A target that is not a graphic control gives null from the cast and is not examined.
    if (auto* target = qobject_cast<TGraphicControl*>(drag.Target());
        target && !alive.count(target))
        return QStringLiteral("the drag aims at an object that is not on the bench");

    // The recorders keep their texts, so once a box has been shown each later check fails as well
    // until the test clears the list.
    if (!m_lab.recorders.errorBox->errors.isEmpty())
        return QStringLiteral("error box: ") + m_lab.recorders.errorBox->errors.join(" / ");
    if (!m_lab.recorders.messageBox->messages.isEmpty())
        return QStringLiteral("message box: ") + m_lab.recorders.messageBox->messages.join(" / ");
    return {};
}

bool BenchInvariants::moving(const toolkit::TGraphicControl* control)
{
    // Objects of other classes, and a null pointer, give null here and count as not moving.
    const auto* object = qobject_cast<const TBenchObject*>(control);
    return object && object->Moving();
}

// The lamp as the pupil sees it, wherever it lies in sight with nothing in front of or behind it
// (what lies behind shows through the lamp's white).
QString BenchInvariants::checkLamp(const TTestCircuit* circuit)
{
    const ShownBench surface(*m_lab.bench());
    const QRect lamp(circuit->BoundsRect().topLeft() + TTestCircuit::LampPlace, m_lampOn.size());
    // Leaves without raising the counters, so lampChecks() tells a test how many lamps were really
    // compared and not skipped.
    if (!circuit->HasPicture() || !surface.rect().contains(lamp))
        return {};
    for (const toolkit::TGraphicControl* other : m_lab.bench()->Controls()) {
        if (other != circuit && other->Visible() && other->BoundsRect().intersects(lamp))
            return {};
    }
    // The expectation comes from the circuit's flags; check() has already compared ConductorIn()
    // with the seated sample.
    const bool lit = circuit->SwitchOn() && circuit->ConductorIn();
    const QImage& expected = lit ? m_lampOn : m_lampOff;
    // The lamp's last row is the circuit's last row, which carries the focus frame's dots while
    // the circuit is dragged; a dot there is an inverted pixel.
    const int framedRow =
        m_lab.bench()->HasFocusFrame(circuit) ? expected.height() - 1 : expected.height();
    const QImage shownLamp = surface.image(lamp);
    for (int y = 0; y < expected.height(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* have = reinterpret_cast<const QRgb*>(shownLamp.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            // The mask drops the alpha byte. An inverted pixel differs in all 24 colour bits, as
            // #ff0000 does from #00ffff. With no focus frame, framedRow equals the height, which y
            // does not reach, so no pixel is excused.
            const QRgb difference = (want[x] ^ have[x]) & 0x00ffffffu;
            if (difference && !(y == framedRow && difference == 0x00ffffffu))
                return QStringLiteral("the lamp of a circuit at (%1, %2) (switch %3, conductor %4) "
                                      "shows #%5 at (%6, %7) of the lamp, not #%8")
                    .arg(circuit->Left())
                    .arg(circuit->Top())
                    .arg(circuit->SwitchOn() ? "on" : "off", circuit->ConductorIn() ? "in" : "out")
                    .arg(have[x] & 0xffffffu, 6, 16, QLatin1Char('0'))
                    .arg(x)
                    .arg(y)
                    .arg(want[x] & 0xffffffu, 6, 16, QLatin1Char('0'));
        }
    }
    ++m_lampChecks;
    if (lit)
        ++m_litLampChecks;
    return {};
}

// Call this before the step that opens the popup: exec() of a menu or box blocks the caller, and
// the timers fire inside its event loop. Whichever timer finishes first stops and frees both.
void whenPopupOpens(std::function<void(QWidget*)> action, int seconds)
{
    auto* poll = new QTimer;
    auto* watchdog = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, watchdog, action] {
        QWidget* popup = QApplication::activePopupWidget();
        // Menus count as popups and dialogs as modal widgets, so both are asked for.
        if (!popup)
            popup = QApplication::activeModalWidget();
        if (!popup || !popup->isVisible())
            return;
        // Stopped before the action, which may run an event loop of its own; a poll still ticking
        // there would start the action a second time.
        poll->stop();
        watchdog->stop();
        action(popup);
        poll->deleteLater();
        watchdog->deleteLater();
    });
    // Closing the popup and the box lets a blocked exec() return, so the test can end. QFAIL comes
    // last because it returns at once, and from this lambda alone: the test function itself goes
    // on.
    QObject::connect(watchdog, &QTimer::timeout, [poll, watchdog] {
        poll->stop();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        poll->deleteLater();
        watchdog->deleteLater();
        QFAIL("a popup or modal box did not open in time");
    });
    poll->start(10);
    watchdog->setSingleShot(true);
    watchdog->start(seconds * 1000);
}

// The upper bounds are excluded, so Right and Bottom are not reached: {0, 0, 10, 5} gives x from 0
// to 9 and y from 0 to 4. The rectangle must not be empty.
QPoint RandomPointIn(QRandomGenerator& random, const toolkit::TRect& rect)
{
    return QPoint(random.bounded(rect.Left, rect.Right), random.bounded(rect.Top, rect.Bottom));
}

QPoint RandomHotSpot(QRandomGenerator& random, const toolkit::TGraphicControl* control)
{
    // At least one pixel each way, so that an object without width or height still leaves a range
    // to draw from.
    const toolkit::TRect whole{0, 0, std::max(1, control->Width()), std::max(1, control->Height())};
    QPoint client;
    if (qobject_cast<const TTestCircuit*>(control)) {
        static constexpr toolkit::TRect spots[] = {
            TTestCircuit::SwitchRect,  TTestCircuit::SwitchBodyRect, TTestCircuit::LampBaseRect,
            TTestCircuit::BatteryRect, TTestCircuit::ContactsRect,   TTestCircuit::ContactsRect};
        // Draws 0 to 6: the first six pick an entry of spots, 6 picks the whole circuit. The
        // contacts, listed twice, get two chances in seven and the other choices one each.
        const int pick = int(random.bounded(7));
        client = RandomPointIn(random, pick < 6 ? spots[pick] : whole);
    } else {
        client = RandomPointIn(random, whole);
    }
    return control->BoundsRect().topLeft() + client;
}

} // namespace testsupport
