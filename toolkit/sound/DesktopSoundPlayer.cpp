// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound.h"
#include "SoundBackend.h"
#include "SoundSnapshot.h"
#include "SoundThread.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace toolkit {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Slack over a sound's own length for output latency. Past it the sound has been heard: a server
// that reports the end later lets the sound finish on its own, and the window answers again.
constexpr auto PlayMargin = 75ms;
// The desktop's default sound, the freedesktop theme's bell, lasts 140 ms.
constexpr auto DefaultSoundLength = 150ms;

/// The outcome of each play, kept in one place that is never freed: a server may report on its
/// own threads at any time, also after the waiter has given up and after its player is gone.
class Completions final : public ISoundReports
{
public:
    static Completions& instance()
    {
        static auto* completions = new Completions;
        return *completions;
    }

    /// A new play, before the server is asked to start it.
    uint32_t Begin()
    {
        std::lock_guard lock(m_mutex);
        const uint32_t id = m_nextId++;
        m_outcomes[id] = std::nullopt;
        return id;
    }

    /// The first report wins: a stop beats the server's later "cancelled".
    void Report(uint32_t id, SoundOutcome outcome) override
    {
        {
            std::lock_guard lock(m_mutex);
            const auto entry = m_outcomes.find(id);
            if (entry == m_outcomes.end() || entry->second)
                return;
            entry->second = outcome;
        }
        m_condition.notify_all();
    }

    /// Waits for the outcome of one play; nothing when the deadline passed first. Later reports
    /// of that play are ignored.
    std::optional<SoundOutcome> Wait(uint32_t id, Clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        const auto entry = m_outcomes.find(id);
        if (entry == m_outcomes.end())
            return std::nullopt;
        m_condition.wait_until(lock, deadline, [&] { return entry->second.has_value(); });
        const std::optional<SoundOutcome> outcome = entry->second;
        m_outcomes.erase(entry);
        return outcome;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    uint32_t m_nextId = 1;
    std::unordered_map<uint32_t, std::optional<SoundOutcome>> m_outcomes;
};

class DesktopSoundPlayer final : public ISoundPlayer
{
public:
    explicit DesktopSoundPlayer(std::unique_ptr<ISoundBackend> backend)
        : m_thread(std::move(backend))
    {
    }

    void PlaySync(const QString& bareName) override
    {
        const auto begun = Clock::now();
        if (std::shared_ptr<const SoundSnapshot> sound = SoundSnapshot::Take(find(bareName))) {
            // Known from the sound itself: it has sounded once its length is over. Not before,
            // even if the server claims so; not much later, however late the server reports.
            const auto heard = begun + sound->Length();
            const Outcome outcome = play(sound, heard + PlayMargin);
            if (outcome == Outcome::Heard)
                std::this_thread::sleep_until(heard);
            if (outcome != Outcome::Failed)
                return;
        }
        if (play(nullptr, Clock::now() + DefaultSoundLength + PlayMargin) == Outcome::Failed &&
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QApplication::beep();
    }

    void Stop() override
    {
        std::lock_guard lock(m_mutex);
        if (m_waitingFor)
            Completions::instance().Report(*m_waitingFor, SoundOutcome::Cancelled);
        // The last sound may still play on its own after its wait.
        if (m_lastStarted)
            m_thread.Post([id = *m_lastStarted](ISoundBackend& backend) { backend.Cancel(id); });
    }

private:
    enum class Outcome
    {
        Heard,
        Stopped,
        Failed
    };

    /// The working directory first, then beside the program, then the installed data, which is
    /// found from the program's own place so that any install prefix works.
    static QString find(const QString& bareName)
    {
        if (bareName.isEmpty())
            return {};
        QStringList folders{QDir::currentPath()};
        if (QCoreApplication::instance()) {
            const QString programFolder = QCoreApplication::applicationDirPath();
            folders << programFolder
                    << QDir::cleanPath(programFolder +
                                       QStringLiteral("/" BRENVIK_DATA_FROM_PROGRAM));
        }
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder), bareName);
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
        return {};
    }

    /// Plays @p sound (the default sound when null) and blocks this thread, handling no events,
    /// until it ends or the deadline passes.
    Outcome play(const std::shared_ptr<const SoundSnapshot>& sound, Clock::time_point deadline)
    {
        // A server that has not answered the last start would only queue more plays, each
        // holding its copy of the sound, behind it.
        if (m_starting->load())
            return Outcome::Heard;
        Completions& completions = Completions::instance();
        for (bool firstTry : {true, false}) {
            const uint32_t id = completions.Begin();
            {
                std::lock_guard lock(m_mutex);
                m_waitingFor = id;
                m_lastStarted = id;
            }
            // The copy stays open until the server has opened it.
            m_starting->store(true);
            m_thread.Post([id, sound, firstTry, starting = m_starting](ISoundBackend& backend) {
                if (!firstTry)
                    backend.Reconnect();
                const QByteArray file = sound ? sound->Path() : QByteArray();
                const SoundOutcome started = backend.Start(id, file, Completions::instance());
                starting->store(false);
                if (started != SoundOutcome::Started)
                    Completions::instance().Report(id, started);
            });
            const std::optional<SoundOutcome> outcome = completions.Wait(id, deadline);
            {
                std::lock_guard lock(m_mutex);
                m_waitingFor.reset();
            }
            if (!outcome || *outcome == SoundOutcome::Finished)
                return Outcome::Heard;
            if (*outcome == SoundOutcome::Cancelled)
                return Outcome::Stopped;
            // Connect afresh, once.
            if (*outcome != SoundOutcome::Disconnected || !firstTry)
                break;
        }
        return Outcome::Failed;
    }

    SoundThread m_thread;
    // Set from posting a start until the server has answered it; shared with the start itself,
    // which may end after the player.
    const std::shared_ptr<std::atomic<bool>> m_starting = std::make_shared<std::atomic<bool>>();
    std::mutex m_mutex;
    std::optional<uint32_t> m_waitingFor;
    std::optional<uint32_t> m_lastStarted;
};

} // namespace

std::unique_ptr<ISoundPlayer> CreateDesktopSoundPlayer(std::unique_ptr<ISoundBackend> backend)
{
    return std::make_unique<DesktopSoundPlayer>(std::move(backend));
}

std::unique_ptr<ISoundPlayer> CreateDesktopSoundPlayer()
{
    return CreateDesktopSoundPlayer(CreateSystemSoundBackend());
}

} // namespace toolkit
