// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's session on its own, with Qt Core alone: one file per sheet, held by one session
// at a time, a lock left by a dead copy taken over, a write that fails shown until one succeeds,
// an unreadable file never written over, a change made during a slow write kept, and the last
// change written at the end.

#include "TSheetSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// The position of a name is the row index used below: row 0 is CMCopper and row 1 is CMWood.
// Swapping them breaks the tests that look into Rows() by number.
const QList<QString> Materials{"CMCopper", "CMWood"};

// The pattern takes only names ending in .json, so lock files and files set aside under a longer
// name are not counted.
QStringList sheetFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.json"}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives the same empty bytes as an empty one, so a missing file shows
// up as a mismatch in the caller's comparison.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result is empty when the content does not parse. Callers that go straight through it with ->
// count on a finished write having left a whole sheet there.
std::optional<TSheetState> sheetIn(const QString& path)
{
    return TSheetState::FromJson(contentOf(path), Materials);
}

/// A disk whose writes the test holds back, fails or records.
class TestDisk
{
public:
    // The functions returned here capture this object, so it has to outlive the session that uses
    // them. The tests declare the disk before the session, which destroys them in the right order.
    TSheetDisk Disk()
    {
        TSheetDisk disk;
        disk.Write = [this](const QString& path, const QByteArray& bytes) {
            // The wait gives up the mutex while it sleeps, which lets the test call Held(),
            // Started() and Release() during a stuck write. If the five seconds run out, m_held is
            // cleared, and that is how a test can tell that nobody released it in time.
            std::unique_lock lock(m_mutex);
            m_started = true;
            // Held for long, not for ever: a session that waits for its writes must not hang.
            if (!m_released.wait_for(lock, std::chrono::seconds(5), [this] { return !m_held; }))
                m_held = false;
            // Each failing write uses up one count and returns its error text before being
            // recorded. After Fail(3), writes one to three fail and the fourth reaches the file
            // and m_writes.
            if (m_failures > 0) {
                --m_failures;
                return QStringLiteral("no room left on the disk");
            }
            m_writes.push_back(bytes);
            // The mutex is let go before the real file work, so the test's calls do not wait for
            // it.
            lock.unlock();
            return WriteSheetFile(path, bytes);
        };
        disk.Rename = [this](const QString& from, const QString& to) {
            return m_renames && RenameSheetFile(from, to);
        };
        return disk;
    }
    // Call this before the change whose write is to be caught. Clearing m_started makes Started()
    // speak only of writes begun since.
    void Hold()
    {
        std::lock_guard lock(m_mutex);
        m_held = true;
        m_started = false;
    }
    void Release()
    {
        {
            // The inner block ends the lock before the notification, so a woken writer can take
            // the mutex at once.
            std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_released.notify_all();
    }
    bool Held()
    {
        std::lock_guard lock(m_mutex);
        return m_held;
    }
    bool Started()
    {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    // The count replaces whatever was left of an earlier one; it is not added to it.
    void Fail(int times)
    {
        std::lock_guard lock(m_mutex);
        m_failures = times;
    }
    void RefuseRenames() { m_renames = false; }
    // The list is copied under the lock, so the caller can read it while another write is being
    // recorded.
    QList<QByteArray> Writes()
    {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_held = false;
    bool m_started = false;
    int m_failures = 0;
    // Atomic because it is set and read without m_mutex, unlike the other state here.
    std::atomic<bool> m_renames = true;
    QList<QByteArray> m_writes;
};

} // namespace

// Each test works in a temporary folder of its own, so no sheet of one test can turn up in
// another's Waiting(). The tests call Finish() before reading a file back, except where the write
// made by a timer, by StartNew() or by the destructor is itself what is checked.
class TestSheetSession : public QObject
{
    Q_OBJECT

private slots:
    void eachSessionKeepsItsOwnFile()
    {
        QTemporaryDir folder;
        // Kept by pointer so that reset() can end this session halfway through the test, while the
        // second one lives on to see the sheet come free.
        auto first = std::make_unique<TSheetSession>(folder.path(), Materials);
        TSheetSession second(folder.path(), Materials);
        QVERIFY(first->Path() != second.Path());
        first->SetName("Άννα");
        second.SetName("Νίκος");
        second.Predict(0, TLampGuess::Lights);
        first->Finish();
        second.Finish();
        QCOMPARE(sheetFiles(folder.path()).size(), 2);
        QCOMPARE(sheetIn(first->Path())->Name, QStringLiteral("Άννα"));
        QCOMPARE(sheetIn(second.Path())->Rows()[0].Prediction, TLampGuess::Lights);

        // Held, a sheet is offered to no other copy; let go, it is.
        QVERIFY(second.Waiting().isEmpty());
        const QString firstPath = first->Path();
        first.reset();
        const QList<TSheetSummary> waiting = second.Waiting();
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting[0].Path, firstPath);
        QCOMPARE(waiting[0].Name, QStringLiteral("Άννα"));

        // Continued, it is held again and written where it was.
        TSheetSession third(folder.path(), Materials);
        QVERIFY(third.Continue(firstPath));
        QVERIFY(second.Waiting().isEmpty());
        QVERIFY(!second.Continue(firstPath));
        QVERIFY(second.Notice().contains("άλλο παράθυρο"));
        // Only the class is changed here. The name found in the file afterwards shows that
        // Continue() loaded the old sheet instead of starting a blank one over it.
        third.SetClassName("Ε2");
        third.Finish();
        QCOMPARE(sheetIn(firstPath)->Name, QStringLiteral("Άννα"));
        QCOMPARE(sheetIn(firstPath)->ClassName, QStringLiteral("Ε2"));
    }

    void waitingSheetsNewestFirstAndBlankOnesNeverWritten()
    {
        QTemporaryDir folder;
        for (const char* name : {"Πρώτη", "Δεύτερη", "Τρίτη"}) {
            TSheetSession session(folder.path(), Materials);
            session.SetName(QString::fromUtf8(name));
            session.Finish();
            // File times are as fine as the file system keeps them: a page's, to the second.
#ifdef Q_OS_WASM
            QTest::qWait(1100);
#else
            QTest::qWait(20);
#endif
        }
        {
            // Created and destroyed without a change, it must leave no file: the count at the end
            // stays at the three named sheets.
            TSheetSession untouched(folder.path(), Materials);
        }
        TSheetSession session(folder.path(), Materials);
        QStringList names;
        for (const TSheetSummary& sheet : session.Waiting())
            names << sheet.Name;
        QCOMPARE(names, QStringList({"Τρίτη", "Δεύτερη", "Πρώτη"}));
        QCOMPARE(sheetFiles(folder.path()).size(), 3);
    }

    void newSheetKeepsTheFinishedOne()
    {
        QTemporaryDir folder;
        TSheetSession session(folder.path(), Materials);
        session.SetName("Ζωή");
        const QString finished = session.Path();
        // There is no Finish() on purpose. StartNew() alone must have written the old sheet and
        // let go of it by the time it returns, or the file check and Waiting() below would fail.
        session.StartNew();
        QVERIFY(session.Path() != finished);
        QVERIFY(session.State().Name.isEmpty());
        QCOMPARE(sheetIn(finished)->Name, QStringLiteral("Ζωή"));
        QCOMPARE(session.Waiting().size(), 1);
    }

    void deadCopysLockIsTakenOver()
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
        QTemporaryDir folder;
        const pid_t child = fork();
        if (child == 0) {
            // A copy that writes its sheet and dies without letting go of it.
            auto* session = new TSheetSession(folder.path(), Materials);
            session->SetName("Ελένη");
            session->Finish();
            // _exit() runs no destructors, so the lock file stays behind, and the child's copy of
            // the temporary folder object does not delete the directory the parent still needs.
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(QDir(folder.path()).entryList({"*.lock"}, QDir::Files).size(), 1);

        TSheetSession session(folder.path(), Materials);
        const QList<TSheetSummary> waiting = session.Waiting();
        QCOMPARE(waiting.size(), 1);
        QVERIFY(session.Continue(waiting[0].Path));
        QCOMPARE(session.State().Name, QStringLiteral("Ελένη"));
#else
        QSKIP("a dead copy is made with fork()");
#endif
    }

    void failedWriteShowsUntilOneSucceeds()
    {
        QTemporaryDir folder;
        TestDisk disk;
        TSheetSession session(folder.path(), Materials, disk.Disk());
        QSignalSpy told(&session, &TSheetSession::SaveProblemChanged);
        // The sheet's own write, its retry as the pupil starts another, and the other's first.
        disk.Fail(3);
        session.SetName("Ά");
        session.Finish();
        QVERIFY(session.SaveProblem().contains("no room left on the disk"));
        QVERIFY(session.SaveProblem().contains(QDir::toNativeSeparators(folder.path())));
        // Starting another sheet does not hide that the folder fails.
        session.StartNew();
        session.SetName("Β");
        session.Finish();
        QVERIFY(!session.SaveProblem().isEmpty());
        session.SetName("Βα");
        session.Finish();
        QVERIFY(session.SaveProblem().isEmpty());
        // One signal when the problem appears and one when it clears; the failures in between must
        // not signal again.
        QCOMPARE(told.size(), 2);
        QCOMPARE(sheetIn(session.Path())->Name, QStringLiteral("Βα"));
    }

    void unreadableFileIsNeverWrittenOver_data()
    {
        QTest::addColumn<bool>("renames");
        QTest::newRow("set aside") << true;
        QTest::newRow("setting aside fails") << false;
    }

    void unreadableFileIsNeverWrittenOver()
    {
        QFETCH(bool, renames);
        QTemporaryDir folder;
        const QString broken = folder.filePath("worksheet.json");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text stops inside the name, with the string and the object left open, so it cannot
        // parse as JSON.
        file.write("{\"version\": 1, \"name\": \"Άν");
        file.close();
        TestDisk disk;
        if (!renames)
            disk.RefuseRenames();

        TSheetSession session(folder.path(), Materials, disk.Disk());
        QVERIFY(session.Waiting().isEmpty());
        QVERIFY2(session.Notice().contains("δεν είναι ολόκληρο ή είναι χαλασμένο"),
                 qPrintable(session.Notice()));
        session.SetName("Νέα");
        session.Finish();
        const QStringList aside =
            QDir(folder.path()).entryList({"worksheet.json.unreadable-*"}, QDir::Files);
        QCOMPARE(aside.size(), renames ? 1 : 0);
        // The original bytes are looked for under the new name if the rename worked, and in their
        // old place if it was refused.
        const QString kept = renames ? folder.filePath(aside.value(0)) : broken;
        QVERIFY(session.Notice().contains(QFileInfo(kept).fileName()));
        QCOMPARE(contentOf(kept), QByteArray("{\"version\": 1, \"name\": \"Άν"));
        QVERIFY(session.Path() != broken);
        QCOMPARE(sheetIn(session.Path())->Name, QStringLiteral("Νέα"));
    }

    void changeDuringASlowWriteIsKept()
    {
#ifdef Q_OS_WASM
        QSKIP("a page has no writer thread: each write is done as it is handed over");
#endif
        QTemporaryDir folder;
        TestDisk disk;
        TSheetSession session(folder.path(), Materials, disk.Disk());
        disk.Hold();
        session.SetName("Μ");
        QTRY_VERIFY(disk.Started());
        // The write hangs on the disk; typing goes on all the same.
        const QString name = QStringLiteral("Μαρία Παπαδοπούλου");
        // The held write already carries the first letter, so typing resumes at two. All these
        // changes must end up in one further write, making two in total.
        for (int i = 2; i <= name.size(); ++i)
            session.SetName(name.left(i));
        QCOMPARE(session.State().Name, name);
        // Had SetName() waited for the disk, the hold would have run out after its five seconds
        // and Held() would be false.
        QVERIFY2(disk.Held(), "the typing waited for the disk");
        // Waiting past LongestWait lets a delayed save fall due while the first write is still
        // stuck.
        QTest::qWait(TSheetSession::LongestWait + 100);
        disk.Release();
        session.Finish();
        QCOMPARE(sheetIn(session.Path())->Name, name);
        // The keys typed during the hung write went to the disk once, not once each.
        QCOMPARE(disk.Writes().size(), 2);
    }

    void changeReachesTheFileSoonAfterTheLast()
    {
#ifdef Q_OS_WASM
        QSKIP("a page's timers fire once the browser has the page back, never within a wait");
#endif
        QTemporaryDir folder;
        TSheetSession session(folder.path(), Materials);
        session.SetName("Ά");
        QVERIFY(!QFile::exists(session.Path()));
        // This runs the event loop until the file appears. Calling Finish() instead would hide a
        // delayed save that does not happen by itself.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(session.Path()), 5000);
        QCOMPARE(sheetIn(session.Path())->Name, QStringLiteral("Ά"));
    }

    void lastChangeWrittenAtTheEnd_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a name") << "name";
        QTest::newRow("an observation") << "observation";
        QTest::newRow("a conclusion") << "conclusion";
    }

    void lastChangeWrittenAtTheEnd()
    {
        QFETCH(QString, change);
        QTemporaryDir folder;
        QString path;
        {
            TSheetSession session(folder.path(), Materials);
            path = session.Path();
            session.Observer().CircuitShows({"CMWood", true, false});
            // The wood observation is written first, so a readable file exists in every case. The
            // change after it has no Finish(), which leaves the write to the end of the session.
            session.Finish();
            if (change == "name")
                session.SetName("Ιωάννα");
            else if (change == "observation")
                session.Observer().CircuitShows({"CMCopper", true, true});
            else
                session.Conclude(1, TMaterialClass::Insulator);
        }
        const auto sheet = sheetIn(path);
        QVERIFY(sheet);
        // All three fields are checked for each data row, so a change must show in its own field
        // and leave the other two at their defaults.
        QCOMPARE(sheet->Name, change == "name" ? QStringLiteral("Ιωάννα") : QString());
        QCOMPARE(sheet->Rows()[0].Observed(), change == "observation");
        QCOMPARE(sheet->Rows()[1].Conclusion,
                 change == "conclusion" ? TMaterialClass::Insulator : TMaterialClass::None);
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before the suite runs, since the waits and the session's
    // delayed writes need an event loop.
    QCoreApplication application(argc, argv);
    TestSheetSession suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_sheetsession.moc"
