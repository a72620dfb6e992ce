// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound servers of the tests' making, behind the player's seam for its server: one that records
// what it is asked to play and passes it on to the real server, and scripted ones that report the
// end at once, when the sound ends, late, never, or do not answer at all.

#include "SoundBackend.h"
#include "WavDuration.h"

#include <QFile>
#include <QStringList>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace soundservers {

/// What a server was asked, readable while the player owns the server.
struct ServerLog
{
    /// "default" for the desktop's default sound, "<n> ms" for a file of that length as the
    /// server reads it, "unreadable" for a file it cannot read as a sound.
    QStringList requests() const
    {
        std::lock_guard lock(mutex);
        return m_requests;
    }
    int cancels() const
    {
        std::lock_guard lock(mutex);
        return m_cancels;
    }

    mutable std::mutex mutex;
    QStringList m_requests;
    int m_cancels = 0;
};

enum class Script
{
    PassOn,              ///< the real server does the playing
    ReportsAtOnce,       ///< claims the end as soon as it starts
    ReportsAtTheEnd,     ///< reports when the sound's own length has passed
    ReportsLate,         ///< reports two seconds after the end
    NeverReports,        ///< starts and is never heard of again
    StallsOnStart,       ///< does not answer the start for three seconds
    RefusesFiles,        ///< cannot play files; plays the default sound
    DropsConnectionOnce, ///< its first start finds the connection gone
};

class TestServer final : public toolkit::ISoundBackend
{
public:
    TestServer(Script script, std::shared_ptr<ServerLog> log,
               std::unique_ptr<toolkit::ISoundBackend> real = nullptr)
        : m_script(script), m_log(std::move(log)), m_real(std::move(real))
    {
    }

    toolkit::SoundOutcome Start(std::uint32_t id, const QByteArray& file,
                                toolkit::ISoundReports& reports) override
    {
        using namespace std::chrono_literals;
        using toolkit::SoundOutcome;
        const auto length = record(file);
        switch (m_script) {
        case Script::PassOn:
            return m_real->Start(id, file, reports);
        case Script::ReportsAtOnce:
            reports.Report(id, SoundOutcome::Finished);
            return SoundOutcome::Started;
        case Script::ReportsAtTheEnd:
            reportAfter(reports, id, length);
            return SoundOutcome::Started;
        case Script::ReportsLate:
            reportAfter(reports, id, length + 2s);
            return SoundOutcome::Started;
        case Script::NeverReports:
            return SoundOutcome::Started;
        case Script::StallsOnStart:
            std::this_thread::sleep_for(3s);
            return SoundOutcome::Started;
        case Script::RefusesFiles:
            if (!file.isEmpty())
                return SoundOutcome::Failed;
            reportAfter(reports, id, length);
            return SoundOutcome::Started;
        case Script::DropsConnectionOnce:
            if (!m_reconnected)
                return SoundOutcome::Disconnected;
            reportAfter(reports, id, length);
            return SoundOutcome::Started;
        }
        return SoundOutcome::Failed;
    }

    void Cancel(std::uint32_t id) override
    {
        {
            std::lock_guard lock(m_log->mutex);
            ++m_log->m_cancels;
        }
        if (m_real)
            m_real->Cancel(id);
    }

    void Reconnect() override
    {
        m_reconnected = true;
        if (m_real)
            m_real->Reconnect();
    }

private:
    /// Logs the request; the length of what the server was given (the bell's for the default).
    std::chrono::milliseconds record(const QByteArray& file)
    {
        std::chrono::milliseconds length{140};
        QString entry = QStringLiteral("default");
        if (!file.isEmpty()) {
            QFile sound(QFile::decodeName(file));
            const auto read =
                sound.open(QIODevice::ReadOnly) ? toolkit::WavDuration(sound) : std::nullopt;
            length = read.value_or(std::chrono::milliseconds(0));
            entry =
                read ? QStringLiteral("%1 ms").arg(read->count()) : QStringLiteral("unreadable");
        }
        std::lock_guard lock(m_log->mutex);
        m_log->m_requests << entry;
        return length;
    }

    /// Reports the end from a thread of the server's own, as a real server does. The reports'
    /// receiver lives as long as the program, so the thread may outlive the test.
    static void reportAfter(toolkit::ISoundReports& reports, std::uint32_t id,
                            std::chrono::milliseconds delay)
    {
        std::thread([&reports, id, delay] {
            std::this_thread::sleep_for(delay);
            reports.Report(id, toolkit::SoundOutcome::Finished);
        }).detach();
    }

    const Script m_script;
    const std::shared_ptr<ServerLog> m_log;
    const std::unique_ptr<toolkit::ISoundBackend> m_real;
    bool m_reconnected = false;
};

} // namespace soundservers
