#pragma once

#include <QString>
#include <chrono>
#include <optional>

class QIODevice;

namespace toolkit {

/// @brief How long the sound in a RIFF/WAVE stream lasts, from its header.
///
/// Counts only the sample data actually present, so a file cut short reports what is left, not
/// what its header promised. Gives nothing when the stream is not an uncompressed WAVE sound with
/// a format and a non-empty data chunk. Reads from the device's current position.
std::optional<std::chrono::milliseconds> WavDuration(QIODevice& device);

/// @brief WavDuration of a file; nothing when it cannot be opened.
std::optional<std::chrono::milliseconds> WavFileDuration(const QString& path);

} // namespace toolkit
