// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundSnapshot.h"
#include "WavDuration.h"

#include <QtEndian>

namespace toolkit {

namespace {

// At most this much sample data is copied, whatever rate and frame size the header claims.
constexpr qint64 MostBytes = 16 * 1024 * 1024;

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
    if (path.isEmpty())
        return nullptr;
    const std::unique_ptr<QFile> file = OpenRegularFile(path);
    if (!file)
        return nullptr;
    const auto sound = ReadWavHeader(*file);
    if (!sound || sound->length > LongestSound || sound->dataBytes > MostBytes ||
        !file->seek(sound->dataOffset))
        return nullptr;
    // The file may be shorter by now: a copy of what is actually read is what plays.
    const QByteArray frames = file->read(sound->dataBytes);
    if (frames.size() != sound->dataBytes)
        return nullptr;
    std::unique_ptr<Copy> copy = CopyOf(plainWave(sound->format, frames));
    if (!copy)
        return nullptr;
    return std::unique_ptr<SoundSnapshot>(new SoundSnapshot(std::move(copy), sound->length));
}

} // namespace toolkit
