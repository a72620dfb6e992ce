// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sound.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

namespace toolkit {

/// @brief How a play started or ended, as a sound server tells it.
enum class SoundOutcome
{
    Started,      ///< accepted; its end is reported later, or never
    Finished,     ///< played to its end
    Cancelled,    ///< stopped before its end
    Disconnected, ///< the connection to the sound server is gone; a fresh one may work
    Failed        ///< cannot be played
};

/// @brief Where a sound server's reports about plays go. Lives as long as the program.
class ISoundReports
{
public:
    virtual void Report(std::uint32_t id, SoundOutcome outcome) = 0;

protected:
    ~ISoundReports() = default;
};

/// @brief The sound server as the player sees it. All calls come from one thread, the player's
/// own, which a server that does not answer may hold; reports come on any thread, late or never.
class ISoundBackend
{
public:
    virtual ~ISoundBackend() = default;
    /// Starts play @p id of a WAVE file, or of the desktop's default sound when @p file is empty.
    /// Returns Started, after which the end is reported to @p reports, or why it did not start.
    virtual SoundOutcome Start(std::uint32_t id, const QByteArray& file,
                               ISoundReports& reports) = 0;
    virtual void Cancel(std::uint32_t id) = 0;
    /// Drops the connection to the sound server; the next start makes a fresh one.
    virtual void Reconnect() = 0;
};

/// @brief The system's own sound: on Linux the desktop's sound server, on Windows its sound API.
std::unique_ptr<ISoundBackend> CreateSystemSoundBackend();

/// @brief The Linux desktop's sound server, through libcanberra.
std::unique_ptr<ISoundBackend> CreateCanberraBackend();

/// @brief The program's player on a given sound server.
std::unique_ptr<ISoundPlayer> CreateDesktopSoundPlayer(std::unique_ptr<ISoundBackend> backend);

} // namespace toolkit
