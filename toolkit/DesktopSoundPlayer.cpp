#include "Sound.h"
#include "WavDuration.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace toolkit {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Slack over a sound's own length for the server to connect, start the stream and drain it.
// A headless null sink reports the end up to two seconds late.
constexpr auto PlayMargin = 2500ms;
// The theme's bell lasts a fraction of a second. Past this it has been heard; waiting longer
// for a late report would only freeze the window.
constexpr auto BellBound = 1s;
// An event sound is short; a header that claims more is broken and must not freeze the window.
constexpr auto LongestWait = 60s;

/// Canberra reports completion on its own threads, possibly after the waiter has given up and
/// even after its player is gone; so outcomes are kept here, in one place that is never freed.
class Completions
{
public:
    static Completions& instance()
    {
        static auto* completions = new Completions;
        return *completions;
    }

    /// A new play, before canberra is asked to start it.
    uint32_t Begin()
    {
        std::lock_guard lock(m_mutex);
        const uint32_t id = m_nextId++;
        m_entries[id] = Entry{};
        return id;
    }

    static void OnFinished(ca_context*, uint32_t id, int error, void*)
    {
        instance().settle(id, error, true);
    }

    /// Canberra refused to start the play, so it will not report on it.
    void NotStarted(uint32_t id, int error) { settle(id, error, true); }

    /// Ends the wait at once; canberra's own report of the cancel may follow.
    void Stopped(uint32_t id) { settle(id, CA_ERROR_CANCELED, false); }

    /// Waits for the outcome of one play; nothing when the deadline passed first.
    std::optional<int> Wait(uint32_t id, Clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        const auto entry = m_entries.find(id);
        if (entry == m_entries.end())
            return std::nullopt;
        m_condition.wait_until(lock, deadline, [&] { return entry->second.outcome.has_value(); });
        const std::optional<int> outcome = entry->second.outcome;
        if (entry->second.canberraReported)
            m_entries.erase(entry);
        else
            entry->second.waiterGone = true;
        return outcome;
    }

private:
    struct Entry
    {
        std::optional<int> outcome;
        bool canberraReported = false;
        bool waiterGone = false;
    };

    void settle(uint32_t id, int error, bool fromCanberra)
    {
        {
            std::lock_guard lock(m_mutex);
            const auto entry = m_entries.find(id);
            if (entry == m_entries.end())
                return;
            // The first outcome wins: a stop beats canberra's later "cancelled".
            if (!entry->second.outcome)
                entry->second.outcome = error;
            if (fromCanberra) {
                entry->second.canberraReported = true;
                if (entry->second.waiterGone) {
                    m_entries.erase(entry);
                    return;
                }
            }
        }
        m_condition.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_condition;
    uint32_t m_nextId = 1;
    std::unordered_map<uint32_t, Entry> m_entries;
};

class DesktopSoundPlayer final : public ISoundPlayer
{
public:
    DesktopSoundPlayer() { m_context = newContext(); }

    ~DesktopSoundPlayer() override
    {
        // Destroying the context cancels what still plays; its callbacks land in Completions.
        if (m_context)
            ca_context_destroy(m_context);
    }

    Q_DISABLE_COPY_MOVE(DesktopSoundPlayer)

    void PlaySync(const QString& bareName) override
    {
        const QString path = find(bareName);
        if (!path.isEmpty()) {
            if (const auto length = WavFileDuration(path)) {
                const auto bound = std::min<Clock::duration>(*length + PlayMargin, LongestWait);
                if (play(CA_PROP_MEDIA_FILENAME, QFile::encodeName(path), bound) != Outcome::Failed)
                    return;
            }
        }
        if (play(CA_PROP_EVENT_ID, "bell", BellBound) == Outcome::Failed &&
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QApplication::beep();
    }

    void Stop() override
    {
        std::lock_guard lock(m_mutex);
        if (!m_playing)
            return;
        Completions::instance().Stopped(*m_playing);
        if (m_context)
            ca_context_cancel(m_context, *m_playing);
    }

private:
    enum class Outcome
    {
        Played,
        Stopped,
        Failed
    };

    static ca_context* newContext()
    {
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            return nullptr;
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        if (!name.isEmpty())
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        return context;
    }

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
            if (candidate.isFile() && candidate.isReadable())
                return candidate.absoluteFilePath();
        }
        return {};
    }

    /// Plays one sound and blocks this thread (without handling any events) until it ends.
    Outcome play(const char* property, const QByteArray& value, Clock::duration bound)
    {
        ca_proplist* properties = nullptr;
        if (ca_proplist_create(&properties) != CA_SUCCESS)
            return Outcome::Failed;
        ca_proplist_sets(properties, property, value.constData());
        // The file may be rewritten between plays; a server-side copy would go stale.
        ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");

        const auto deadline = Clock::now() + bound;
        std::optional<int> error;
        uint32_t id = 0;
        for (bool firstTry = true;; firstTry = false) {
            id = start(properties);
            error = Completions::instance().Wait(id, deadline);
            {
                std::lock_guard lock(m_mutex);
                m_playing.reset();
            }
            // The sound server went away and maybe came back (a restart, a new login); canberra
            // then refuses the old connection as being in the wrong state. Connect afresh, once.
            if (!firstTry || (error != CA_ERROR_DISCONNECTED && error != CA_ERROR_STATE))
                break;
            reconnect();
        }
        ca_proplist_destroy(properties);

        if (!error) {
            // Overdue: silence it rather than let it play on behind the next sound.
            ca_context_cancel(m_context, id);
            return Outcome::Played;
        }
        if (*error == CA_SUCCESS)
            return Outcome::Played;
        if (*error == CA_ERROR_CANCELED)
            return Outcome::Stopped;
        return Outcome::Failed;
    }

    /// Asks canberra to start a play; its outcome is then awaited in Completions.
    uint32_t start(ca_proplist* properties)
    {
        Completions& completions = Completions::instance();
        const uint32_t id = completions.Begin();
        {
            std::lock_guard lock(m_mutex);
            m_playing = id;
        }
        const int started = m_context ? ca_context_play_full(m_context, id, properties,
                                                             &Completions::OnFinished, nullptr)
                                      : CA_ERROR_NODRIVER;
        if (started != CA_SUCCESS)
            completions.NotStarted(id, started);
        return id;
    }

    void reconnect()
    {
        ca_context* fresh = newContext();
        ca_context* old = nullptr;
        {
            std::lock_guard lock(m_mutex);
            old = std::exchange(m_context, fresh);
        }
        if (old)
            ca_context_destroy(old);
    }

    ca_context* m_context = nullptr; // written only by the playing thread, under m_mutex
    std::mutex m_mutex;
    std::optional<uint32_t> m_playing;
};

} // namespace

std::unique_ptr<ISoundPlayer> CreateDesktopSoundPlayer()
{
    return std::make_unique<DesktopSoundPlayer>();
}

} // namespace toolkit
