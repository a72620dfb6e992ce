/*
 * Finds the playing time by walking the RIFF chunks from front to back. The format chunk supplies
 * the sample rate and the bytes per frame, the data chunk the byte count, and other chunks are
 * skipped. A read or skip that comes up short ends the walk without a result, which also stops the
 * loop when no data chunk turns up.
 */
#include "WavDuration.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <cstdint>

namespace toolkit {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

// Errors and short reads both give false, so callers never interpret a half-filled buffer.
bool readExactly(QIODevice& device, char* buffer, qint64 size)
{
    return device.read(buffer, size) == size;
}

bool skipExactly(QIODevice& device, qint64 size)
{
    return size == 0 || device.skip(size) == size;
}

} // namespace

std::optional<std::chrono::milliseconds> WavDuration(QIODevice& device)
{
    char riff[12];
    if (!readExactly(device, riff, sizeof riff) || qstrncmp(riff, "RIFF", 4) != 0 ||
        qstrncmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    quint32 sampleRate = 0;
    quint16 blockAlign = 0;
    bool haveFormat = false;
    for (;;) {
        char header[8];
        if (!readExactly(device, header, sizeof header))
            return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(header + 4);
        if (qstrncmp(header, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < sizeof fmt || !readExactly(device, fmt, sizeof fmt))
                return std::nullopt;
            const quint16 format = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            sampleRate = qFromLittleEndian<quint32>(fmt + 4);
            blockAlign = qFromLittleEndian<quint16>(fmt + 12);
            if (format != FormatPcm && format != FormatFloat && format != FormatExtensible)
                return std::nullopt;
            // Sample rate and block size are divisors further down, so zero has to be refused
            // here.
            if (channels == 0 || sampleRate == 0 || blockAlign == 0)
                return std::nullopt;
            // The chunk may be longer than the 16 bytes read: a size of 18 leaves 2 to skip, to
            // land on the next header.
            haveFormat = true;
            // Chunks are padded to an even length.
            if (!skipExactly(device, qint64(size) - qint64(sizeof fmt) + (size & 1)))
                return std::nullopt;
        } else if (qstrncmp(header, "data", 4) == 0) {
            // Without the format the byte count cannot be turned into time, so a data chunk that
            // comes first is refused.
            if (!haveFormat)
                return std::nullopt;
            // Writers that stream leave the size at 0 or 0xFFFFFFFF; a cut file holds less than
            // it says. Either way only the bytes that are there will sound.
            const qint64 present = device.size() - device.pos();
            qint64 bytes = size;
            if (bytes == 0 || bytes > present)
                bytes = present;
            // Whole frames only: 1002 bytes at 4 per frame make 250. At 44100 Hz that is 5.67 ms,
            // returned as 6.
            const qint64 frames = bytes / blockAlign;
            if (frames <= 0)
                return std::nullopt;
            // Rounded up, so a wait bounded by it never ends before the last frame.
            return std::chrono::milliseconds((frames * 1000 + sampleRate - 1) / sampleRate);
        } else if (!skipExactly(device, qint64(size) + (size & 1))) {
            return std::nullopt;
        }
    }
}

std::optional<std::chrono::milliseconds> WavFileDuration(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return WavDuration(file);
}

} // namespace toolkit
