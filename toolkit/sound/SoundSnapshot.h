// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <memory>

namespace toolkit {

/// @brief A private copy of a short WAVE sound, taken from a file the program does not control.
///
/// The file is opened without blocking and used only if it is a regular file (not a pipe, a
/// device or a folder) whose header reads as a sound no longer than LongestSound. Its frames are
/// copied behind a plain header into a private file (on Linux an anonymous in-memory one), so the
/// sound server reads only bytes checked here, and a file rewritten meanwhile changes nothing that
/// plays. The reading is the same everywhere; opening and the copy are each system's own.
class SoundSnapshot
{
public:
    /// @brief The private copy, openable under a path while it lives.
    class Copy
    {
    public:
        virtual ~Copy() = default;
        virtual QByteArray Path() const = 0;
    };

    /// An event sound is short; a file that claims more is not a click.
    static constexpr std::chrono::milliseconds LongestSound{10'000};

    /// Nothing when the file cannot be opened, is not a regular file, or is not such a sound.
    static std::unique_ptr<SoundSnapshot> Take(const QString& path);

    Q_DISABLE_COPY_MOVE(SoundSnapshot)

    /// A path under which the copy can be opened while this object lives.
    QByteArray Path() const { return m_copy->Path(); }
    std::chrono::milliseconds Length() const { return m_length; }

private:
    SoundSnapshot(std::unique_ptr<Copy> copy, std::chrono::milliseconds length)
        : m_copy(std::move(copy)), m_length(length)
    {
    }

    // Each system's own (SoundSnapshotLinux.cpp, SoundSnapshotWindows.cpp).
    /// The file opened for reading, without waiting for a writer, if it is a regular file.
    static std::unique_ptr<QFile> OpenRegularFile(const QString& path);
    /// A private copy of @p wave; nothing when it cannot be made.
    static std::unique_ptr<Copy> CopyOf(const QByteArray& wave);

    std::unique_ptr<Copy> m_copy;
    std::chrono::milliseconds m_length;
};

} // namespace toolkit
