// SPDX-License-Identifier: GPL-3.0-or-later
// How long a switch flip holds the window: the click's own length and a small margin, whatever
// the sound server reports and however late, and the pupil's next press handled right after.

#include "machineclock.h"
#include "soundfixtures.h"
#include "soundservers.h"
#include "soundsystem.h"
#include "testsupport.h"

#include "TVoiceChoice.h"
#include "UMatterials5.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

#include <optional>
#include <thread>

using namespace soundfixtures;
using namespace soundservers;
using namespace testsupport;

namespace {

// The window answers again within this much after the sound's end.
constexpr qint64 MarginMs = 100;
// What a shared, loaded test machine adds to any wake-up; the figures measured are printed.
constexpr qint64 LoadSlackMs = 150;
// The player waits on its own clock; the suite reads another, to the millisecond: under Wine the
// two were seen to differ by one (a wait of 300 ms read as 299).
constexpr qint64 ClockGrainMs = 1;
// The desktop's default sound, the freedesktop theme's bell.
constexpr qint64 DefaultSoundMs = 140;

class KeyRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

/// The real player, noting when each play begins; the first play also queues a second press
/// of @p second on @p window, as a pupil's next press that arrives while the click sounds.
class TimedSound final : public toolkit::ISoundPlayer
{
public:
    TimedSound(std::unique_ptr<toolkit::ISoundPlayer> real, QWindow* window, QPoint second)
        : m_real(std::move(real)), m_window(window), m_second(second)
    {
        m_clock.start();
    }

    void PlaySync(const QString& bareName) override
    {
        begins << m_clock.elapsed();
        if (begins.size() == 1) {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(
                    m_window, new QMouseEvent(
                                  type, m_second, m_window->mapToGlobal(m_second), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier));
            }
        }
        m_real->PlaySync(bareName);
    }
    void Stop() override { m_real->Stop(); }

    qint64 now() const { return m_clock.elapsed(); }
    QList<qint64> begins;

private:
    std::unique_ptr<toolkit::ISoundPlayer> m_real;
    QWindow* m_window;
    QPoint m_second;
    QElapsedTimer m_clock;
};

} // namespace

Q_DECLARE_METATYPE(soundservers::Script)

class TestClickBound : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
    }
    void cleanup() { m_folder.reset(); }

    void serverReports_data();
    void serverReports();
    void serverThatDoesNotAnswerIsAskedOnce();
    void flipToNextPress_data();
    void flipToNextPress();

private:
    std::optional<WorkingFolder> m_folder;
};

void TestClickBound::serverReports_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<qint64>("notBefore");
    QTest::addColumn<qint64>("answersBy");

    const QStringList click{QStringLiteral("300 ms")};
    QTest::newRow("reports at once") << Script::ReportsAtOnce << click << 300LL << 300 + MarginMs;
    QTest::newRow("reports at the end")
        << Script::ReportsAtTheEnd << click << 300LL << 300 + MarginMs;
    QTest::newRow("reports late") << Script::ReportsLate << click << 300LL << 300 + MarginMs;
    QTest::newRow("never reports") << Script::NeverReports << click << 300LL << 300 + MarginMs;
    QTest::newRow("does not answer the start")
        << Script::StallsOnStart << click << 300LL << 300 + MarginMs;
    QTest::newRow("cannot play files: the default sound")
        << Script::RefusesFiles << (click + QStringList{QStringLiteral("default")}) << 0LL
        << DefaultSoundMs + MarginMs;
    QTest::newRow("connection gone: one fresh try")
        << Script::DropsConnectionOnce << (click + click) << 300LL << 300 + MarginMs;
}

void TestClickBound::serverReports()
{
    QFETCH(Script, script);
    QFETCH(QStringList, requests);
    QFETCH(qint64, notBefore);
    QFETCH(qint64, answersBy);
    QVERIFY(writeFile(QStringLiteral("Click.wav"), wav(300)));
    const auto log = std::make_shared<ServerLog>();
    auto player = toolkit::CreateDesktopSoundPlayer(std::make_unique<TestServer>(script, log));

    KeyRecorder window;
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
    machineclock::Stopwatch clock;
    player->PlaySync(QStringLiteral("Click.wav"));
    qInfo("answered after %s", qPrintable(clock.describe()));

    QVERIFY2(clock.wallMs() + ClockGrainMs >= notBefore, qPrintable(clock.describe()));
    QVERIFY2(clock.ownMs() <= answersBy + LoadSlackMs, qPrintable(clock.describe()));
    QCOMPARE(window.presses, 0);     // nothing handled while the click sounded...
    QTRY_COMPARE(window.presses, 1); // ...and nothing lost
    QCOMPARE(log->requests(), requests);
    QCOMPARE(log->cancels(), 0); // a late server lets the sound finish on its own

    // Quitting never waits on a server that does not answer.
    clock.restart();
    player.reset();
    QVERIFY2(clock.ownMs() < 1000, qPrintable(clock.describe()));
}

void TestClickBound::serverThatDoesNotAnswerIsAskedOnce()
{
    QVERIFY(writeFile(QStringLiteral("Click.wav"), wav(300)));
    const auto log = std::make_shared<ServerLog>();
    const auto player =
        toolkit::CreateDesktopSoundPlayer(std::make_unique<TestServer>(Script::StallsOnStart, log));
    for (int flip = 1; flip <= 3; ++flip) {
        machineclock::Stopwatch clock;
        player->PlaySync(QStringLiteral("Click.wav"));
        QVERIFY2(clock.wallMs() + ClockGrainMs >= 300 &&
                     clock.ownMs() <= 300 + MarginMs + LoadSlackMs,
                 qPrintable(QStringLiteral("flip %1: %2").arg(flip).arg(clock.describe())));
    }
    // The flips while it stalls queue nothing behind the first.
    QCOMPARE(log->requests(), QStringList{QStringLiteral("300 ms")});
}

void TestClickBound::flipToNextPress_data()
{
    QTest::addColumn<bool>("soundDevice");
    QTest::addColumn<int>("idleMs"); // quiet time before the flip, after a first one
    QTest::addColumn<bool>("voice"); // the voice on, saying every flip

    QTest::newRow("null sink") << true << 0 << false;
    // The null sink suspends after a few idle seconds and then reports the next end late.
    QTest::newRow("null sink, after an idle pause") << true << 6000 << false;
    QTest::newRow("no sound device") << false << 0 << false;
    // Run by tests/speech_service.sh running: the voice speaks to the test's own service.
    QTest::newRow("null sink, the voice on") << true << 0 << true;
}

void TestClickBound::flipToNextPress()
{
    QFETCH(bool, soundDevice);
    QFETCH(int, idleMs);
    QFETCH(bool, voice);
    if (voice && qEnvironmentVariable("BRENVIK_SPEECH_MODE") != QLatin1String("running"))
        QSKIP("needs the test's own speech service: run by tests/speech_service.sh running");
    if (soundDevice && !soundsystem::Reachable())
        QSKIP(soundsystem::NotReachable);
    if (!soundDevice && !soundsystem::CanBeTakenAway())
        QSKIP(soundsystem::CannotBeTakenAway);
    std::optional<NoSoundDevice> noDevice;
    if (!soundDevice)
        noDevice.emplace(m_folder->filePath(QStringLiteral("no-such-socket")));
    QFile program(QStringLiteral(BRENVIK_SOURCE_DIR "/assets/Click.wav"));
    QVERIFY(program.open(QIODevice::ReadOnly));
    const auto length = toolkit::WavDuration(program);
    QVERIFY(length);
    QVERIFY(program.copy(QStringLiteral("Click.wav")));

    Lab lab;
    if (voice)
        (new TVoiceChoice(*lab.form))->Toggle();
    auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
    QVERIFY(circuit);
    const QPoint rocker = Lab::at(circuit, {320, 85});
    const QPoint second = lab.bench()->viewport()->mapTo(lab.form, rocker);
    auto* timed = new TimedSound(toolkit::CreateDesktopSoundPlayer(), lab.window(), second);
    auto recorder = toolkit::Services::SetSound(std::unique_ptr<toolkit::ISoundPlayer>(timed));
    const auto restore = qScopeGuard([&] { toolkit::Services::SetSound(std::move(recorder)); });

    // A first pair of flips connects to the sound server.
    lab.click(Qt::LeftButton, rocker);
    QTRY_COMPARE(timed->begins.size(), 2);
    QCOMPARE(circuit->SwitchOn(), false);
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));

    timed->begins.clear();
    const qint64 flip = timed->now();
    const machineclock::Stopwatch machine;
    lab.click(Qt::LeftButton, rocker);
    QTRY_COMPARE(timed->begins.size(), 2);
    const qint64 nextPress = timed->begins[1] - flip;
    // Only what the machine took until the next press was handled counts against the program
    // (an overestimate: it goes on counting until the check).
    const qint64 waited = machine.waitedMs();
    qInfo("click %lld ms; flip to the next handled press: %lld ms, %lld ms of them or after "
          "waiting for a processor",
          qint64(length->count()), nextPress, waited);
    QCOMPARE(circuit->SwitchOn(), false); // both presses flipped the switch
    QVERIFY2(
        nextPress - waited <= length->count() + MarginMs + LoadSlackMs,
        qPrintable(
            QStringLiteral("%1 ms, %2 ms waiting for a processor").arg(nextPress).arg(waited)));
    QVERIFY(lab.recorders.messageBox->messages.isEmpty());
}

QTEST_MAIN(TestClickBound)
#include "tst_clickbound.moc"
