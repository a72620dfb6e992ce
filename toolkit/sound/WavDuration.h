// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

class QIODevice;

namespace toolkit {

/// @brief Where the sound lies in a RIFF/WAVE stream, and how long it lasts.
struct WavSound
{
    QByteArray format;     ///< the body of the "fmt " chunk (its first 16 bytes if it is oversized)
    qint64 dataOffset = 0; ///< where the first frame lies, from where reading started
    qint64 dataBytes = 0;  ///< whole frames present, in bytes (never more than the stream holds)
    std::chrono::milliseconds length{0}; ///< of the frames present, rounded up
};

/// @brief Reads a RIFF/WAVE header from the device's current position, up to the first frame.
///
/// Counts only the sample data actually present, so a file cut short reports what is left, not
/// what its header promised. Gives nothing when the stream is not an uncompressed WAVE sound with
/// a format and a non-empty data chunk. Seeks over chunks; never reads sample data.
std::optional<WavSound> ReadWavHeader(QIODevice& device);

/// @brief How long the sound in a RIFF/WAVE stream lasts: ReadWavHeader's length.
std::optional<std::chrono::milliseconds> WavDuration(QIODevice& device);

} // namespace toolkit
