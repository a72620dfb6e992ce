// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSheetSession.h"

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

/// How long a failed write waits before it is tried again, changes or not.
constexpr int RetryWait = 5000;

std::unique_ptr<QLockFile> lockOf(const QString& sheet)
{
    auto lock = std::make_unique<QLockFile>(sheet + QStringLiteral(".lock"));
    // A live copy keeps its lock file open and locked by the file system, and no age takes it
    // away. A dead copy's lock is taken over at once on this computer (its process is gone), and
    // from another computer sharing the folder once it is this old.
    lock->setStaleLockTime(10000);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

/// The sessions alive, written once more if the program leaves by exit() from inside Qt (the X
/// server gone) without returning from main.
class LiveSessions
{
public:
    static LiveSessions& Instance()
    {
        static LiveSessions* sessions = new LiveSessions; // outlives every static
        return *sessions;
    }
    void Add(TSheetSession* session)
    {
        std::lock_guard lock(m_mutex);
        static const bool registered = [] { return std::atexit(finishAll) == 0; }();
        Q_UNUSED(registered);
        m_sessions.push_back(session);
    }
    void Remove(TSheetSession* session)
    {
        std::lock_guard lock(m_mutex);
        std::erase(m_sessions, session);
    }

private:
    static void finishAll()
    {
        const std::vector<TSheetSession*> sessions = [] {
            std::lock_guard lock(Instance().m_mutex);
            return Instance().m_sessions;
        }();
        for (TSheetSession* session : sessions)
            session->Finish();
    }

    std::mutex m_mutex;
    std::vector<TSheetSession*> m_sessions;
};

} // namespace

TSheetSession::TSheetSession(QString folder, QList<QString> materials, TSheetDisk disk,
                             QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_materials(std::move(materials)),
      m_disk(std::move(disk)), m_state(m_materials),
      m_recorder([this](const QString& material, bool lit) { observe(material, lit); }),
      m_language(toolkit::CurrentDictionary().Language())
{
    for (QTimer* timer : {&m_quiet, &m_longest, &m_retry}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &TSheetSession::write);
    }
    m_quiet.setInterval(QuietTime);
    m_longest.setInterval(LongestWait);
    m_retry.setInterval(RetryWait);
    m_writer =
        std::make_unique<TSheetWriter>(m_disk.Write, [this](quint64 token, const QString& error) {
            QMetaObject::invokeMethod(
                this,
                [this, token, error] {
                    if (error.isEmpty() && token < m_submitted)
                        return; // a newer write is on its way and tells
                    written(error);
                },
                Qt::QueuedConnection);
        });
    startBlank();
    LiveSessions::Instance().Add(this);
}

TSheetSession::~TSheetSession()
{
    LiveSessions::Instance().Remove(this);
    Finish();
}

QList<TSheetSummary> TSheetSession::Waiting()
{
    QList<TSheetSummary> sheets;
    QStringList notices;
    const QDir folder(m_folder);
    // The locks of copies gone before they wrote their sheet.
    for (const QString& name : folder.entryList({QStringLiteral("*.json.lock")}, QDir::Files)) {
        const QString sheet = folder.filePath(name.chopped(5));
        if (sheet != m_path && !QFileInfo::exists(sheet))
            lockOf(sheet);
    }
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == m_path)
            continue;
        const auto lock = lockOf(path);
        if (!lock)
            continue; // open in another copy
        TLoadedSheet loaded = LoadSheetFile(path, m_materials, m_disk.Rename);
        if (!loaded.State) {
            notices << loaded.Notice;
            continue;
        }
        const auto rows = loaded.State->Rows();
        sheets.append({path, loaded.State->Name, loaded.State->ClassName,
                       QFileInfo(path).lastModified(),
                       int(std::count_if(rows.begin(), rows.end(),
                                         [](const TSheetRow& row) { return row.Observed(); }))});
    }
    std::stable_sort(
        sheets.begin(), sheets.end(),
        [](const TSheetSummary& a, const TSheetSummary& b) { return a.Saved > b.Saved; });
    m_notice = notices.join(QLatin1Char(' '));
    emit NoticeChanged();
    return sheets;
}

void TSheetSession::StartNew()
{
    leave();
    startBlank();
    m_notice.clear();
    emit SheetReplaced();
    emit NoticeChanged();
}

bool TSheetSession::Continue(const QString& path)
{
    leave();
    auto lock = lockOf(path);
    TLoadedSheet loaded;
    if (!lock) {
        loaded.Notice = toolkit::Tr("TSheetSession", "Το φύλλο αυτό άνοιξε μόλις σε άλλο παράθυρο "
                                                     "του προγράμματος· ξεκινά νέο φύλλο.");
    } else {
        loaded = LoadSheetFile(path, m_materials, m_disk.Rename);
    }
    if (!loaded.State) {
        lock.reset();
        startBlank();
        m_notice = loaded.Notice;
        emit SheetReplaced();
        emit NoticeChanged();
        return false;
    }
    open(std::move(*loaded.State), path, std::move(lock));
    m_notice.clear();
    emit SheetReplaced();
    emit NoticeChanged();
    return true;
}

void TSheetSession::startBlank()
{
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QDir folder(m_folder);
    QDir().mkpath(m_folder);
    for (int n = 1;; ++n) {
        QString name = QStringLiteral("sheet-%1").arg(stamp);
        if (n > 1)
            name += QStringLiteral("-%1").arg(n);
        const QString path = folder.filePath(name + QStringLiteral(".json"));
        if (QFileInfo::exists(path))
            continue;
        // Without a folder to lock in there is no other copy to keep out, and a write tells.
        auto lock = lockOf(path);
        if (!lock && n < 100 && QFileInfo(m_folder).isWritable())
            continue;
        open(TSheetState(m_materials), path, std::move(lock));
        return;
    }
}

void TSheetSession::open(TSheetState state, QString path, std::unique_ptr<QLockFile> lock)
{
    m_state = std::move(state);
    // A new sheet, or one from before sheets kept their language, is in the program's.
    if (m_state.Language.isEmpty())
        m_state.Language = m_language;
    m_path = std::move(path);
    m_lock = std::move(lock);
    m_submitted = m_changes;
}

void TSheetSession::leave()
{
    Finish();
    m_lock.reset();
}

void TSheetSession::SetName(const QString& name)
{
    setText(&TSheetState::Name, name);
}

void TSheetSession::SetClassName(const QString& className)
{
    setText(&TSheetState::ClassName, className);
}

void TSheetSession::SetLearned(const QString& learned)
{
    setText(&TSheetState::Learned, learned);
}

void TSheetSession::setText(QString TSheetState::*field, const QString& text)
{
    if (m_state.*field == text)
        return;
    m_state.*field = text;
    m_state.ChangedSincePdf = true;
    changed();
}

bool TSheetSession::Predict(int row, TLampGuess prediction)
{
    if (!m_state.Predict(row, prediction))
        return false;
    changed();
    return true;
}

bool TSheetSession::Conclude(int row, TMaterialClass conclusion)
{
    if (!m_state.Conclude(row, conclusion))
        return false;
    changed();
    return true;
}

void TSheetSession::PdfWritten()
{
    m_state.ChangedSincePdf = false;
    changed();
}

void TSheetSession::observe(const QString& material, bool lampLit)
{
    const int row = m_state.RowOf(material);
    if (!m_state.Observe(row, lampLit))
        return;
    changed();
    emit RowObserved(row);
}

void TSheetSession::changed()
{
    ++m_changes;
    m_quiet.start();
    if (!m_longest.isActive())
        m_longest.start();
}

void TSheetSession::write()
{
    m_quiet.stop();
    m_longest.stop();
    m_retry.stop();
    if (m_submitted == m_changes && m_saveError.isEmpty())
        return;
    m_submitted = m_changes;
    m_writer->Submit(m_path, m_state.ToJson(), m_submitted);
}

void TSheetSession::written(const QString& error)
{
    if (!error.isEmpty())
        m_retry.start();
    if (error == m_saveError)
        return;
    m_saveError = error;
    emit SaveProblemChanged();
}

QString TSheetSession::SaveProblem() const
{
    // Said when asked, so that it reads in the language the program speaks by then.
    if (m_saveError.isEmpty())
        return QString();
    return toolkit::Tr("TSheetSession", "Το φύλλο δεν αποθηκεύτηκε στον φάκελο «%1» (%2)· μην "
                                        "κλείσετε το πρόγραμμα πριν το αποθηκεύσετε ως PDF.")
        .arg(QDir::toNativeSeparators(m_folder), m_saveError);
}

void TSheetSession::SetLanguage(const QString& language)
{
    m_language = language;
    if (m_state.Language == language)
        return;
    m_state.Language = language;
    // A blank sheet not yet written takes its language along with its first change.
    if (QFileInfo::exists(m_path))
        changed();
}

void TSheetSession::Finish()
{
    if (m_submitted != m_changes || !m_saveError.isEmpty())
        write();
    m_writer->Drain();
    // The writes' reports, which would otherwise wait for the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_quiet.stop();
    m_longest.stop();
}
