// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>

namespace toolkit {

/// @brief A private copy of a short WAVE sound, taken from a file the program does not control.
///
/// The file is opened without blocking and used only if it is a regular file (not a pipe, a
/// device or a folder) whose header reads as a sound no longer than LongestSound. Its frames are
/// copied behind a plain header into an anonymous in-memory file, so the sound server reads only
/// bytes checked here, and a file rewritten meanwhile changes nothing that plays.
class SoundSnapshot
{
public:
    /// An event sound is short; a file that claims more is not a click.
    static constexpr std::chrono::milliseconds LongestSound{10'000};

    /// Nothing when the file cannot be opened, is not a regular file, or is not such a sound.
    static std::unique_ptr<SoundSnapshot> Take(const QString& path);

    ~SoundSnapshot();
    Q_DISABLE_COPY_MOVE(SoundSnapshot)

    /// A path under which the copy can be opened while this object lives.
    QByteArray Path() const;
    std::chrono::milliseconds Length() const { return m_length; }

private:
    SoundSnapshot(int descriptor, std::chrono::milliseconds length);

    int m_descriptor;
    std::chrono::milliseconds m_length;
};

} // namespace toolkit
