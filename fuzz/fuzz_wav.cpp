// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the WAVE header reader, as a Click.wav found in a pupil's folder would.
#include "WavDuration.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto sound = toolkit::ReadWavHeader(buffer);
    if (!sound)
        return 0;
    // What the player copies and waits on must lie inside the input and be a real sound.
    const bool inside = sound->dataOffset >= 12 && sound->dataBytes > 0 &&
                        sound->dataOffset + sound->dataBytes <= qint64(size);
    if (!inside || sound->format.size() < 16 || sound->length.count() <= 0)
        __builtin_trap();
    return 0;
}
