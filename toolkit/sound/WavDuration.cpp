// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavDuration.h"

#include <QIODevice>
#include <QtEndian>

namespace toolkit {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;
constexpr quint32 CoreFormatSize = 16;
// The longest format body kept whole (an extensible format needs 40 bytes).
constexpr quint32 LongestFormat = 64;
// A sound file has a handful of chunks before its data. Without a limit, a large file of zeros
// would be read eight bytes at a time, as empty chunks, to its end.
constexpr int MostChunks = 64;

bool readExactly(QIODevice& device, char* buffer, qint64 size)
{
    return device.read(buffer, size) == size;
}

bool skipExactly(QIODevice& device, qint64 size)
{
    return size == 0 || device.skip(size) == size;
}

struct Format
{
    quint32 sampleRate = 0;
    quint16 blockAlign = 0;
};

std::optional<Format> readFormat(QIODevice& device, quint32 size, QByteArray& body)
{
    if (size < CoreFormatSize)
        return std::nullopt;
    const quint32 kept = size <= LongestFormat ? size : CoreFormatSize;
    body.resize(kept);
    if (!readExactly(device, body.data(), kept))
        return std::nullopt;
    const char* fmt = body.constData();
    const quint16 format = qFromLittleEndian<quint16>(fmt);
    const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
    const Format result{qFromLittleEndian<quint32>(fmt + 4), qFromLittleEndian<quint16>(fmt + 12)};
    const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
    if (format != FormatPcm && format != FormatFloat && format != FormatExtensible)
        return std::nullopt;
    if (channels == 0 || result.sampleRate == 0 || bits == 0 || bits % 8 != 0 || bits > 64)
        return std::nullopt;
    // A frame holds one sample of each channel; a header whose sizes disagree is not a sound.
    if (qint64(result.blockAlign) != qint64(channels) * (bits / 8))
        return std::nullopt;
    // Chunks are padded to an even length.
    if (!skipExactly(device, qint64(size) - kept + (size & 1)))
        return std::nullopt;
    return result;
}

} // namespace

std::optional<WavSound> ReadWavHeader(QIODevice& device)
{
    const qint64 start = device.pos();
    char riff[12];
    if (!readExactly(device, riff, sizeof riff) || qstrncmp(riff, "RIFF", 4) != 0 ||
        qstrncmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WavSound sound;
    std::optional<Format> format;
    for (int chunk = 0; chunk < MostChunks; ++chunk) {
        char header[8];
        if (!readExactly(device, header, sizeof header))
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(header + 4);
        if (qstrncmp(header, "fmt ", 4) == 0) {
            format = readFormat(device, size, sound.format);
            if (!format)
                return std::nullopt;
        } else if (qstrncmp(header, "data", 4) == 0) {
            if (!format)
                return std::nullopt;
            // Writers that stream leave the size at 0 or 0xFFFFFFFF; a cut file holds less than
            // it says. Either way only the bytes that are there will sound.
            const qint64 present = device.size() - device.pos();
            qint64 bytes = size;
            if (bytes == 0 || bytes > present)
                bytes = present;
            const qint64 frames = bytes / format->blockAlign;
            if (frames <= 0)
                return std::nullopt;
            sound.dataOffset = device.pos() - start;
            sound.dataBytes = frames * format->blockAlign;
            // Rounded up, so a wait bounded by it never ends before the last frame.
            sound.length = std::chrono::milliseconds((frames * 1000 + format->sampleRate - 1) /
                                                     format->sampleRate);
            return sound;
        } else if (!skipExactly(device, qint64(size) + (size & 1))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> WavDuration(QIODevice& device)
{
    const auto sound = ReadWavHeader(device);
    return sound ? std::optional(sound->length) : std::nullopt;
}

} // namespace toolkit
