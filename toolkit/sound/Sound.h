// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

namespace toolkit {

/// @brief Plays a named sound to its end before returning, or stops any sound.
///
/// The program uses the desktop's sound player; tests swap in a recorder.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    /// Plays the sound found under its bare file name and returns once it has finished. When it
    /// cannot be found or played, the desktop's default sound (or the bell) plays instead; the
    /// call never reports an error and never waits longer than the sound lasts.
    virtual void PlaySync(const QString& bareName) = 0;
    /// Stops whatever is playing.
    virtual void Stop() = 0;
};

/// @brief The real player of this desktop.
std::unique_ptr<ISoundPlayer> CreateDesktopSoundPlayer();

} // namespace toolkit
