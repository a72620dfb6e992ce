// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever lies in the pupil's folder under the name Click.wav, a switch flip flips the switch,
// the window answers within the click's bound, and no box appears: what cannot be played safely
// is never handed to the sound server, and the desktop's default sound plays instead.

#include "machineclock.h"
#include "soundfixtures.h"
#include "soundservers.h"
#include "testsupport.h"

#include "SoundSnapshot.h"
#include "UMatterials5.h"

#include <QScopeGuard>

#include <atomic>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace soundfixtures;
using namespace soundservers;
using namespace testsupport;

namespace {

// The longer of the program's click (60 ms) and the desktop's default sound (the freedesktop
// theme's bell, 140 ms), and the margin after it within which the window answers again.
constexpr qint64 BoundMs = 140 + 100;
// What a shared, loaded test machine adds to any wake-up; the figures measured are printed.
constexpr qint64 LoadSlackMs = 150;
constexpr qint64 GiB = 1024LL * 1024 * 1024;
constexpr uid_t Nobody = 65534;

enum class Hostile
{
    Fifo,
    Folder,
    LinkToZero,
    LinkToRandom,
    SparseClaimingAll,
    SparseEmptyChunks,
    SizesOverflowing,
    FrameSizeOverflowing,
    Unreadable,
    Rewritten,
};

/// A WAVE header of 16-bit mono at 8 kHz whose RIFF and data sizes claim 4 GiB, and no frames.
QByteArray headerClaimingAll()
{
    return riff(chunk("fmt ", fmtBody({})) + chunk("data", {}, 0xFFFFFFFF))
        .replace(4, 4, "\xff\xff\xff\xff");
}

/// Rewrites the file in place, over and over, until stopped: a sound, half a sound, nothing,
/// text, another sound.
class Rewriter
{
public:
    explicit Rewriter(QString path)
        : m_thread([this, path] {
              const QList<QByteArray> contents{wav(60), wav(60).left(50), QByteArray(),
                                               QByteArray("not a sound"), tone(60)};
              for (int i = 0; !m_stop; ++i) {
                  QFile file(path);
                  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                      file.write(contents[i % contents.size()]);
                  file.close();
                  std::this_thread::sleep_for(std::chrono::milliseconds(3));
              }
          })
    {
    }
    ~Rewriter()
    {
        m_stop = true;
        m_thread.join();
    }
    Q_DISABLE_COPY(Rewriter)

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

Q_DECLARE_METATYPE(Hostile)

class TestHostileSound : public QObject
{
    Q_OBJECT

private slots:
    void flipWithHostileClick_data();
    void flipWithHostileClick();
    void copyPlayedIsPlainAndKeptFromRewrites();
};

void TestHostileSound::flipWithHostileClick_data()
{
    QTest::addColumn<Hostile>("hostile");
    QTest::newRow("a named pipe nobody writes") << Hostile::Fifo;
    QTest::newRow("a folder") << Hostile::Folder;
    QTest::newRow("a link to /dev/zero") << Hostile::LinkToZero;
    QTest::newRow("a link to /dev/urandom") << Hostile::LinkToRandom;
    QTest::newRow("6 GiB, sparse, the header claiming it all") << Hostile::SparseClaimingAll;
    QTest::newRow("6 GiB, sparse, of empty chunks") << Hostile::SparseEmptyChunks;
    QTest::newRow("sizes at the top of 32 bits") << Hostile::SizesOverflowing;
    QTest::newRow("a frame size overflowing 32 bits") << Hostile::FrameSizeOverflowing;
    QTest::newRow("not readable") << Hostile::Unreadable;
    QTest::newRow("a sound rewritten while the program runs") << Hostile::Rewritten;
}

void TestHostileSound::flipWithHostileClick()
{
    QFETCH(Hostile, hostile);
    const WorkingFolder folder;
    QVERIFY(folder.isValid());
    const QString click = folder.filePath(QStringLiteral("Click.wav"));

    std::optional<Rewriter> rewriter;
    bool dropPrivileges = false;
    switch (hostile) {
    case Hostile::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(click).constData(), 0644), 0);
        break;
    case Hostile::Folder:
        QVERIFY(QDir().mkdir(click));
        break;
    case Hostile::LinkToZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), click));
        break;
    case Hostile::LinkToRandom:
        QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), click));
        break;
    case Hostile::SparseClaimingAll:
    case Hostile::SparseEmptyChunks: {
        const QByteArray start = hostile == Hostile::SparseClaimingAll
                                     ? headerClaimingAll()
                                     : riff(chunk("fmt ", fmtBody({}))).left(36);
        QVERIFY(writeFile(click, start));
        QVERIFY(QFile::resize(click, 6 * GiB));
        break;
    }
    case Hostile::SizesOverflowing:
        QVERIFY(writeFile(click, riff(chunk("fmt ", fmtBody({}), 0xFFFFFFF1) +
                                      chunk("data", QByteArray(800, '\0'), 0xFFFFFFFF))));
        break;
    case Hostile::FrameSizeOverflowing: {
        // Every field at its largest: channels times sample size passes 32 bits.
        QByteArray format;
        appendLe16(format, 1);
        appendLe16(format, 0xFFFF);
        appendLe32(format, 0xFFFFFFFF);
        appendLe32(format, 0xFFFFFFFF);
        appendLe16(format, 0xFFFF);
        appendLe16(format, 0xFFF8);
        QVERIFY(writeFile(click, riff(chunk("fmt ", format) +
                                      chunk("data", QByteArray(0x20000, '\0'), 0xFFFFFFFF))));
        break;
    }
    case Hostile::Unreadable:
        QVERIFY(writeFile(click, wav(60)));
        QVERIFY(QFile::setPermissions(click, {}));
        // Permission bits do not stop root: read as nobody then, from a folder nobody may enter.
        dropPrivileges = ::geteuid() == 0;
        if (dropPrivileges)
            QVERIFY(
                QFile::setPermissions(folder.filePath({}), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ExeOther));
        break;
    case Hostile::Rewritten:
        QVERIFY(writeFile(click, wav(60)));
        rewriter.emplace(click);
        break;
    }

    Lab lab;
    const auto log = std::make_shared<ServerLog>();
    auto recorder = toolkit::Services::SetSound(toolkit::CreateDesktopSoundPlayer(
        std::make_unique<TestServer>(Script::PassOn, log, toolkit::CreateCanberraBackend())));
    const auto restore = qScopeGuard([&] { toolkit::Services::SetSound(std::move(recorder)); });
    auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
    QVERIFY(circuit);
    const QPoint rocker = Lab::at(circuit, {320, 85});

    if (dropPrivileges)
        QCOMPARE(::seteuid(Nobody), 0);
    auto regain = qScopeGuard([&] {
        if (dropPrivileges)
            QCOMPARE(::seteuid(0), 0);
    });
    const int flips = rewriter ? 12 : 2;
    for (int flip = 1; flip <= flips; ++flip) {
        const machineclock::Stopwatch clock;
        lab.click(Qt::LeftButton, rocker);
        QVERIFY2(clock.ownMs() <= BoundMs + LoadSlackMs,
                 qPrintable(QStringLiteral("flip %1 took %2").arg(flip).arg(clock.describe())));
        QCOMPARE(circuit->SwitchOn(), flip % 2 == 1);
    }
    regain.dismiss();
    if (dropPrivileges)
        QCOMPARE(::seteuid(0), 0);
    rewriter.reset();

    QVERIFY(lab.recorders.messageBox->messages.isEmpty());
    QVERIFY(lab.recorders.errorBox->errors.isEmpty());
    const QStringList requests = log->requests();
    qInfo() << "the sound server was asked for" << requests;
    // A flip while the server has not yet answered the last start asks it nothing (a loaded
    // machine may take longer than a flip to connect), and one whose sound the server refuses
    // asks for the default sound next; so only what was asked is checked.
    QVERIFY2(!requests.isEmpty() && requests.size() <= 2 * flips,
             qPrintable(requests.join(QLatin1String(", "))));
    for (const QString& request : requests) {
        if (hostile == Hostile::Rewritten) {
            // The sound as it was read at the flip, or the default sound: the server never gets
            // a file that changes under it.
            const int length = QString(request).remove(QLatin1String(" ms")).toInt();
            QVERIFY2(request == QLatin1String("default") || (length > 0 && length <= 60),
                     qPrintable(request));
        } else {
            QCOMPARE(request, QStringLiteral("default"));
        }
    }
}

void TestHostileSound::copyPlayedIsPlainAndKeptFromRewrites()
{
    const WorkingFolder folder;
    QVERIFY(folder.isValid());
    const QByteArray fmt = chunk("fmt ", fmtBody({}));
    const QByteArray data = chunk("data", QByteArray(4800, '\x11'));
    QVERIFY(writeFile(QStringLiteral("Click.wav"), riff(fmt + chunk("LIST", "abc") + data)));

    const auto copy = toolkit::SoundSnapshot::Take(QStringLiteral("Click.wav"));
    QVERIFY(copy);
    QCOMPARE(copy->Length().count(), 300);
    QVERIFY(writeFile(QStringLiteral("Click.wav"), "rewritten"));

    QFile played(QFile::decodeName(copy->Path()));
    QVERIFY(played.open(QIODevice::ReadOnly));
    QCOMPARE(played.readAll(), riff(fmt + data)); // the format and the frames, nothing else
}

QTEST_MAIN(TestHostileSound)
#include "tst_hostilesound.moc"
