// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundSnapshot.h"
#include "WavDuration.h"

#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace toolkit {

namespace {

// At most this much sample data is copied, whatever rate and frame size the header claims.
constexpr qint64 MostBytes = 16 * 1024 * 1024;

/// Opens for reading without waiting for a writer (a named pipe would block) and only if what
/// was opened is a regular file; -1 otherwise. Symbolic links are followed.
int openRegularFile(const QString& path)
{
    if (path.isEmpty())
        return -1;
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return -1;
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t step =
            ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

void appendChunk(QByteArray& bytes, const char* id, const QByteArray& body)
{
    bytes.append(id, 4);
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    bytes.append(size, 4);
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
}

/// The sound as a plain WAVE file: its format and its frames, nothing else.
QByteArray plainWave(const QByteArray& format, const QByteArray& frames)
{
    QByteArray chunks;
    appendChunk(chunks, "fmt ", format);
    appendChunk(chunks, "data", frames);
    QByteArray bytes("RIFF");
    char size[4];
    qToLittleEndian<quint32>(quint32(4 + chunks.size()), size);
    bytes.append(size, 4);
    return bytes + "WAVE" + chunks;
}

} // namespace

std::unique_ptr<SoundSnapshot> SoundSnapshot::Take(const QString& path)
{
    const int descriptor = openRegularFile(path);
    if (descriptor < 0)
        return nullptr;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    const auto sound = ReadWavHeader(file);
    if (!sound || sound->length > LongestSound || sound->dataBytes > MostBytes ||
        !file.seek(sound->dataOffset))
        return nullptr;
    // The file may be shorter by now: a copy of what is actually read is what plays.
    const QByteArray frames = file.read(sound->dataBytes);
    if (frames.size() != sound->dataBytes)
        return nullptr;

    const int copy = ::memfd_create("brenvik-sound", MFD_CLOEXEC);
    if (copy < 0)
        return nullptr;
    if (!writeAll(copy, plainWave(sound->format, frames))) {
        ::close(copy);
        return nullptr;
    }
    return std::unique_ptr<SoundSnapshot>(new SoundSnapshot(copy, sound->length));
}

SoundSnapshot::SoundSnapshot(int descriptor, std::chrono::milliseconds length)
    : m_descriptor(descriptor), m_length(length)
{
}

SoundSnapshot::~SoundSnapshot()
{
    ::close(m_descriptor);
}

QByteArray SoundSnapshot::Path() const
{
    return "/proc/self/fd/" + QByteArray::number(m_descriptor);
}

} // namespace toolkit
