// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound.h"
#include "WavDuration.h"
#include "soundfixtures.h"
#include "soundsystem.h"
#include "testmain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QWidget>
#include <QtTest>

#include <chrono>
#include <thread>

using namespace soundfixtures;

namespace {

// Returns the wall-clock milliseconds that a blocking PlaySync call took. PlaySync hands back no
// result here, so the playing tests judge the outcome by this figure: a time close to the file's
// length means the file was played to its end, and a much shorter one means it was stopped or
// given up. This is why the tones have lengths that cannot be mistaken for each other or for the
// fallback.
qint64 timedPlay(toolkit::ISoundPlayer& player, const QString& name)
{
    QElapsedTimer clock;
    clock.start();
    player.PlaySync(name);
    return clock.elapsed();
}

// Counts key presses, to show when queued input is delivered relative to a blocking play. The
// widget need not be shown, because the test posts the event straight to it.
class KeyRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};


} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wavDuration_data();
    void wavDuration();

    void playsClickToItsEndThenHandlesInput();
    void looksInWorkingFolderThenBesideProgram();
    void stopCutsSoundShort();
    void badFileFallsBackPromptly_data();
    void badFileFallsBackPromptly();
    void noSoundServerReturnsAtOnce();

private:
    // Holds the folder for one run of a test. QtTest calls init and cleanup around each data row
    // too, so no row sees files that an earlier row wrote.
    std::unique_ptr<soundfixtures::WorkingFolder> m_folder;
};

void TestSound::init()
{
    m_folder = std::make_unique<soundfixtures::WorkingFolder>();
    QVERIFY(m_folder->isValid());
}

void TestSound::cleanup()
{
    m_folder.reset();
}

// Rows without a format of their own use fmtBody({}), which works out at 16000 bytes a second:
// 4800 bytes of data are 300 ms, 1600 are 100 ms and 800 are 50 ms. The rows from "empty" on
// expect -1.
void TestSound::wavDuration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("milliseconds"); // -1: not a playable sound

    const QByteArray fmt = chunk("fmt ", fmtBody({}));
    const QByteArray data300 = chunk("data", QByteArray(4800, '\0'));

    QTest::newRow("pcm16 mono 8 kHz") << wav(300) << 300;
    QTest::newRow("pcm8 stereo 11025 Hz") << wav(1000, {1, 2, 11025, 8}) << 1000;
    // One 2-byte sample at 8000 Hz lasts 0.125 ms. Rounding up gives 1, so a file with some sound
    // in it does not count as 0 ms long.
    QTest::newRow("float32 mono 48 kHz") << wav(250, {3, 1, 48000, 32}) << 250;
    QTest::newRow("a part millisecond rounds up")
        << riff(fmt + chunk("data", QByteArray(2, '\0'))) << 1;
    QTest::newRow("odd chunk with its pad byte skipped")
        << riff(fmt + chunk("LIST", "abc") + data300) << 300;
    // The header claims 160000 bytes, which would be 10 seconds, but 1600 follow. The duration has
    // to come from the bytes present, hence 100.
    QTest::newRow("fmt with extension bytes")
        << riff(chunk("fmt ", fmtBody({}, 4)) + data300) << 300;
    QTest::newRow("data cut short counts what is there")
        << riff(fmt + chunk("data", QByteArray(1600, '\0'), 160000)) << 100;
    QTest::newRow("streamed size counts what is there")
        << riff(fmt + chunk("data", QByteArray(800, '\0'), 0xFFFFFFFF)) << 50;
    QTest::newRow("zero size counts what is there")
        << riff(fmt + chunk("data", QByteArray(800, '\0'), 0)) << 50;

    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("text") << QByteArray("This is not a sound at all.\n") << -1;
    QTest::newRow("RIFF but not WAVE") << riff(fmt + data300, "AVI ") << -1;
    // 24 bytes are the 12-byte RIFF header, the 8-byte chunk header and 4 bytes of the format
    // body, so the sample rate is not there to be read.
    QTest::newRow("cut inside fmt") << wav(300).left(24) << -1;
    QTest::newRow("no data chunk") << riff(fmt) << -1;
    QTest::newRow("data before fmt") << riff(data300 + fmt) << -1;
    QTest::newRow("empty data chunk") << riff(fmt + chunk("data", {})) << -1;
    QTest::newRow("zero rate with data")
        << riff(chunk("fmt ", fmtBody({1, 1, 0, 16})) + data300) << -1;
    QTest::newRow("compressed (MP3)")
        << riff(chunk("fmt ", fmtBody({0x55, 1, 8000, 16})) + data300) << -1;
    QTest::newRow("chunk longer than the file")
        << riff(fmt + chunk("LIST", "abcd", 100000) + data300) << -1;
    QTest::newRow("12-bit samples")
        << riff(chunk("fmt ", fmtBody({1, 1, 8000, 12})) + data300) << -1;
    QByteArray wideFrames = fmtBody({});
    // Byte 12 is the low byte of the little-endian frame size. One 16-bit channel needs 2, so 4
    // contradicts the other fields and the file is refused.
    wideFrames[12] = 4; // four bytes a frame for one 16-bit channel
    QTest::newRow("frame size not channels times sample size")
        << riff(chunk("fmt ", wideFrames) + data300) << -1;
    // A large file of zeros reads as endless empty chunks.
    QTest::newRow("64 empty chunks before the data")
        << riff(fmt + QByteArray(64 * 8, '\0') + data300) << -1;
}

void TestSound::wavDuration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, milliseconds);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const auto duration = toolkit::WavDuration(buffer);
    // An empty optional becomes -1, the same marker the data table uses, so one comparison covers
    // both playable and refused input.
    QCOMPARE(duration.has_value() ? int(duration->count()) : -1, milliseconds);
}

void TestSound::playsClickToItsEndThenHandlesInput()
{
    if (!soundsystem::Reachable())
        QSKIP(soundsystem::NotReachable);
    // Longer than the player waits for the desktop bell, so a fallback cannot pass for the click.
    constexpr int length = 1500;
    QVERIFY(writeFile(QStringLiteral("Click.wav"), tone(length)));
    const auto player = toolkit::CreateDesktopSoundPlayer();

    KeyRecorder window;
    // Posted before playing starts, so it waits in the queue during PlaySync. If playing ran an
    // event loop that handled input, presses would already be 1 on return. The queue owns the
    // event.
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
    const qint64 elapsed = timedPlay(*player, QStringLiteral("Click.wav"));

    QVERIFY2(elapsed >= length - 50,
             qPrintable(QStringLiteral("returned after %1 ms").arg(elapsed)));
    QVERIFY2(elapsed < length + 3000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    QCOMPARE(window.presses, 0);     // nothing handled while the sound played...
    QTRY_COMPARE(window.presses, 1); // ...and nothing lost

    // The same player plays again.
    const qint64 again = timedPlay(*player, QStringLiteral("Click.wav"));
    QVERIFY2(again >= length - 50 && again < length + 3000,
             qPrintable(QStringLiteral("second play took %1 ms").arg(again)));
}

void TestSound::looksInWorkingFolderThenBesideProgram()
{
    if (!soundsystem::Reachable())
        QSKIP(soundsystem::NotReachable);
    const QString name =
        QStringLiteral("tst_sound-lookup-%1.wav").arg(QCoreApplication::applicationPid());
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // Set up before the file is written, because a failing QVERIFY2 returns from the function and
    // the file beside the program would otherwise stay behind.
    const auto removeIt = qScopeGuard([&] { QFile::remove(besideProgram); });
    const auto player = toolkit::CreateDesktopSoundPlayer();

    // Lengths far apart, and longer than the player waits for the bell, tell the files apart
    // even on a sound server that reports the end late.
    QVERIFY(writeFile(besideProgram, tone(1500)));
    const qint64 fromProgramFolder = timedPlay(*player, name);
    QVERIFY2(fromProgramFolder >= 1450,
             qPrintable(QStringLiteral("beside the program: %1 ms").arg(fromProgramFolder)));

    // Both places now hold a file of this name. Only the 4000 ms one can reach 3950, so the time
    // shows that the working folder is searched first.
    QVERIFY(writeFile(name, tone(4000)));
    const qint64 fromWorkingFolder = timedPlay(*player, name);
    QVERIFY2(fromWorkingFolder >= 3950,
             qPrintable(QStringLiteral("working folder: %1 ms").arg(fromWorkingFolder)));
}

void TestSound::stopCutsSoundShort()
{
    if (!soundsystem::Reachable())
        QSKIP(soundsystem::NotReachable);
    QVERIFY(writeFile(QStringLiteral("Click.wav"), tone(4000)));
    const auto player = toolkit::CreateDesktopSoundPlayer();

    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        player->Stop();
    });
    const qint64 elapsed = timedPlay(*player, QStringLiteral("Click.wav"));
    // Joined before the check: QVERIFY2 returns on failure, and destroying a thread that is still
    // joinable ends the whole process.
    stopper.join();
    QVERIFY2(elapsed >= 450 && elapsed < 2500,
             qPrintable(QStringLiteral("stopped after %1 ms").arg(elapsed)));

    // Stopping with nothing playing is harmless.
    player->Stop();
}

void TestSound::badFileFallsBackPromptly_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<bool>("asFolder");

    for (const BadSoundFile& file : badSoundFiles())
        QTest::newRow(file.name) << file.bytes << false;
    QTest::newRow("a folder of that name") << QByteArray() << true;
}

void TestSound::badFileFallsBackPromptly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asFolder);
    // A name that no installed copy of the program could answer for the missing file.
    const QString name = QStringLiteral("tst_sound-bad.wav");

    if (asFolder)
        QVERIFY(QDir().mkdir(name));
    else if (!bytes.isNull())
        QVERIFY(writeFile(name, bytes));
    const auto player = toolkit::CreateDesktopSoundPlayer();

    const qint64 elapsed = timedPlay(*player, name);
    QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
}

void TestSound::noSoundServerReturnsAtOnce()
{
    if (!soundsystem::CanBeTakenAway())
        QSKIP(soundsystem::CannotBeTakenAway);
    // Set up before the player is created, and alive until the test returns, so both creating the
    // player and playing happen without a sound device.
    const soundfixtures::NoSoundDevice noDevice(
        m_folder->filePath(QStringLiteral("no-such-socket")));
    QVERIFY(writeFile(QStringLiteral("Click.wav"), tone(2000)));
    const auto player = toolkit::CreateDesktopSoundPlayer();
    const qint64 elapsed = timedPlay(*player, QStringLiteral("Click.wav"));
    // Under 1000 ms for a 2000 ms tone shows that the player neither played the file nor waited
    // out its length.
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("took %1 ms for a 2 s sound").arg(elapsed)));
}

BRENVIK_TEST_MAIN(TestSound)
#include "tst_sound.moc"
