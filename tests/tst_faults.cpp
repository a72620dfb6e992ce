// SPDX-License-Identifier: GPL-3.0-or-later
// What goes wrong around the program and how it carries on: a picture missing from the resources,
// a click sound that is missing or broken, no audio device, and an exception inside a handler.

#include "machineclock.h"
#include "soundfixtures.h"
#include "soundsystem.h"
#include "testmain.h"
#include "testsupport.h"

#include "Pictures.h"
#include "TApplication.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"

#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>

#include <optional>

using namespace soundfixtures;
using namespace testsupport;
using toolkit::TGraphicControl;

namespace {

// A flip holds the window for the sound's length and a small margin (tst_clickbound checks that
// bound closely); past this loose one the window would be frozen for no reason.
constexpr qint64 SoundBoundMs = 5000;

/// A sound player whose device fails in the middle of a handler.
class ThrowingSound final : public toolkit::ISoundPlayer
{
public:
    void PlaySync(const QString&) override { throw std::runtime_error("The sound device failed"); }
    void Stop() override {}
};

TGraphicControl* onlyObjectBesidesTheBox(const Lab& lab)
{
    TGraphicControl* found = nullptr;
    for (TGraphicControl* control : lab.bench()->Controls()) {
        if (!qobject_cast<TWastesBox*>(control)) {
            if (found)
                return nullptr;
            found = control;
        }
    }
    return found;
}

TWastesBox* theBox(const Lab& lab)
{
    const auto boxes = lab.objects<TWastesBox>();
    return boxes.size() == 1 ? boxes.front() : nullptr;
}

/// Where an object shows the picture-less square: black border, white inside, 64 x 64.
bool showsFallbackSquare(const Lab& lab, const TGraphicControl* object)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QPoint border[] = {{0, 0},  {63, 0}, {0, 63},  {63, 63},
                             {31, 0}, {0, 31}, {63, 40}, {20, 63}};
    const QPoint inside[] = {{1, 1}, {32, 32}, {62, 62}, {1, 62}, {62, 1}};
    for (QPoint point : border) {
        if (lab.pixel(object, point) != black)
            return false;
    }
    for (QPoint point : inside) {
        if (lab.pixel(object, point) != white)
            return false;
    }
    return true;
}

/// The lamp on screen is exactly that picture (nothing lies over or under it).
bool showsLamp(const Lab& lab, const TTestCircuit* circuit, const QString& picture)
{
    const QImage lamp = toolkit::LoadPictureResource(picture);
    for (int y = 0; y < lamp.height(); ++y) {
        for (int x = 0; x < lamp.width(); ++x) {
            if (lab.pixel(circuit, TTestCircuit::LampPlace + QPoint(x, y)) !=
                (lamp.pixel(x, y) | 0xff000000u))
                return false;
        }
    }
    return true;
}

QAction* commandNamed(const Lab& lab, const QString& name)
{
    return lab.form->findChild<QAction*>(name);
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingPicture_data();
    void missingPicture();
    void badClickSound_data();
    void badClickSound();
    void handlerThrows();

private:
    std::unique_ptr<WorkingFolder> m_folder;
};

void TestFaults::init()
{
    // The click sound is looked up in the working folder first: each case gets its own.
    m_folder = std::make_unique<WorkingFolder>();
    QVERIFY(m_folder->isValid());
}

void TestFaults::cleanup()
{
    m_folder.reset();
}

void TestFaults::missingPicture_data()
{
    QTest::addColumn<QString>("name");    // the picture the resources do not hold
    QTest::addColumn<QString>("command"); // the menu command that makes the object; none: the box
    QTest::addColumn<QString>("message"); // the one message expected

    const QString circuit = QStringLiteral("Images not loaded");
    for (const char* name : {"TESTCIRCUIT5", "LAMBON5", "LAMBOFF5", "SWITCHON5", "SWITCHOFF5"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) << QStringLiteral("CMCircuit")
                                  << circuit;
    for (const ExpectedKind& kind : ExpectedKinds)
        QTest::addRow("%s", qPrintable(QString::fromLatin1(kind.picture).toUpper()))
            << QString::fromLatin1(kind.picture).toUpper() << QString::fromLatin1(kind.command)
            << QStringLiteral("Matterial image not loaded");
    QTest::newRow("WASTEBOX5") << QStringLiteral("WASTEBOX5") << QString()
                               << QStringLiteral("WasteBox image not loaded");
}

void TestFaults::missingPicture()
{
    QFETCH(QString, name);
    QFETCH(QString, command);
    QFETCH(QString, message);
    const HiddenPictures hidden({name});

    Lab lab;
    QStringList& messages = lab.recorders.messageBox->messages;
    TWastesBox* box = theBox(lab);
    QVERIFY(box);

    if (command.isEmpty()) {
        // The box: made when the window is first shown, in the bottom-right corner.
        QCOMPARE(messages, QStringList{message});
        QVERIFY(!box->HasPicture());
        const QSize bench = lab.bench()->size();
        QCOMPARE(box->BoundsRect(), QRect(bench.width() - 64, bench.height() - 64, 64, 64));
        QVERIFY(showsFallbackSquare(lab, box));

        // Moved by hand, and still the bin: a strip dropped on it goes.
        lab.drag(Qt::LeftButton, Lab::at(box, {32, 32}), QPoint(232, 132));
        QCOMPARE(box->BoundsRect(), QRect(200, 100, 64, 64));
        QVERIFY(showsFallbackSquare(lab, box));
        QVERIFY(lab.add<TCopper>(lab.form->CMCopper));
        lab.drag(Qt::RightButton, QPoint(40, 5), Lab::at(box, {32, 32}));
        QCOMPARE(lab.bench()->Controls().size(), size_t(1));
        QCOMPARE(messages.size(), 1);
        return;
    }

    QVERIFY(messages.isEmpty());
    QAction* action = commandNamed(lab, command);
    QVERIFY(action);
    action->trigger();
    settle();
    QCOMPARE(messages, QStringList{message});
    TGraphicControl* object = onlyObjectBesidesTheBox(lab);
    QVERIFY(object);
    QCOMPARE(object->BoundsRect(), QRect(1, 1, 64, 64));
    QVERIFY(showsFallbackSquare(lab, object));

    // Moved by hand (a circuit by its battery, which reaches into the square).
    const QPoint grab = qobject_cast<TTestCircuit*>(object) ? QPoint(10, 55) : QPoint(32, 32);
    lab.drag(Qt::LeftButton, Lab::at(object, grab), Lab::at(object, grab) + QPoint(150, 90));
    QCOMPARE(object->BoundsRect(), QRect(151, 91, 64, 64));
    QVERIFY(showsFallbackSquare(lab, object));

    // Thrown away like any other.
    QPointer<TGraphicControl> watched = object;
    lab.drag(Qt::RightButton, Lab::at(object, {20, 20}), Lab::at(box, {50, 60}));
    QVERIFY(watched.isNull());
    QCOMPARE(lab.bench()->Controls().size(), size_t(1));
    QCOMPARE(messages.size(), 1);
    QVERIFY(lab.recorders.errorBox->errors.isEmpty());
}

void TestFaults::badClickSound_data()
{
    QTest::addColumn<QByteArray>("sound"); // Click.wav's bytes; null: no such file
    QTest::addColumn<bool>("deviceMissing");

    for (const BadSoundFile& file : badSoundFiles())
        QTest::addRow("Click.wav %s", file.name) << file.bytes << false;
    QTest::newRow("no audio device") << wav(3000) << true;
}

void TestFaults::badClickSound()
{
    QFETCH(QByteArray, sound);
    QFETCH(bool, deviceMissing);
    if (deviceMissing && !soundsystem::CanBeTakenAway())
        QSKIP(soundsystem::CannotBeTakenAway);
    if (!sound.isNull())
        QVERIFY(writeFile(QStringLiteral("Click.wav"), sound));
    std::optional<NoSoundDevice> noDevice;
    if (deviceMissing)
        noDevice.emplace(m_folder->filePath(QStringLiteral("no-such-socket")));
    // With nothing to play on nothing is waited for: well under the length of the file.
    const qint64 bound = deviceMissing ? 2000 : SoundBoundMs;

    Lab lab;
    auto recorder = toolkit::Services::SetSound(toolkit::CreateDesktopSoundPlayer());
    auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
    QVERIFY(circuit);
    const QPoint rocker = Lab::at(circuit, {320, 85});

    for (bool expected : {true, false}) {
        const machineclock::Stopwatch clock;
        lab.click(Qt::LeftButton, rocker);
        qInfo("switch flipped in %s", qPrintable(clock.describe()));
        QVERIFY2(clock.ownMs() < bound,
                 qPrintable(QStringLiteral("took %1").arg(clock.describe())));
        QCOMPARE(circuit->SwitchOn(), expected);
    }
    QVERIFY(lab.recorders.messageBox->messages.isEmpty());
    QVERIFY(lab.recorders.errorBox->errors.isEmpty());
    toolkit::Services::SetSound(std::move(recorder));
}

void TestFaults::handlerThrows()
{
    Lab lab;
    auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
    auto* copper = lab.add<TCopper>(lab.form->CMCopper);
    QVERIFY(circuit && copper);
    lab.drag(Qt::RightButton, Lab::at(copper, {40, 5}), Lab::at(circuit, {200, 10}));
    QCOMPARE(circuit->Sample(), copper);

    // The real error box, and a sound device that fails once the switch has been flipped.
    auto recorderBox = toolkit::Services::SetErrorBox(nullptr);
    auto recorderSound = toolkit::Services::SetSound(std::make_unique<ThrowingSound>());
    const auto restore = qScopeGuard([&] {
        toolkit::Services::SetErrorBox(std::move(recorderBox));
        if (recorderSound)
            toolkit::Services::SetSound(std::move(recorderSound));
    });
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const auto readBox = [&](QWidget* popup) {
        if (auto* box = qobject_cast<QMessageBox*>(popup)) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
        }
        if (popup)
            popup->close();
    };
    const QPoint rocker = Lab::at(circuit, {320, 85});
#ifdef Q_OS_WASM
    // A page cannot wait for a box: it is still open once the release has returned.
    lab.press(Qt::LeftButton, rocker);
    lab.release(Qt::LeftButton, rocker);
    readBox(QApplication::activeModalWidget());
#else
    // On the desktop the box comes and goes within the release.
    whenPopupOpens(readBox);
    lab.press(Qt::LeftButton, rocker);
    lab.release(Qt::LeftButton, rocker);
#endif

    QCOMPARE(title, applicationTitle());
    QCOMPARE(text, QStringLiteral("The sound device failed"));
    QCOMPARE(icon, QMessageBox::Critical);
    // As the handler left it: switch closed, copper seated, lamp lit on screen.
    QVERIFY(circuit->SwitchOn());
    QCOMPARE(circuit->Sample(), copper);
    QVERIFY(showsLamp(lab, circuit, QStringLiteral("LambOn5")));

    // And the program goes on: the next flip plays, the strip comes out, the circuit moves.
    toolkit::Services::SetSound(std::move(recorderSound));
    lab.click(Qt::LeftButton, rocker);
    QVERIFY(!circuit->SwitchOn());
    QCOMPARE(lab.recorders.sound->played, QStringList{"Click.wav"});
    lab.click(Qt::LeftButton, Lab::at(copper, {40, 5}));
    QVERIFY(!circuit->Sample());
    lab.drag(Qt::LeftButton, Lab::at(circuit, {40, 100}), Lab::at(circuit, {60, 130}));
    QCOMPARE(circuit->BoundsRect().topLeft(), QPoint(21, 31));
}

BRENVIK_TEST_MAIN(TestFaults)

#include "tst_faults.moc"
