// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the program's own decoder of 16-colour icon files.
#include "IconFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QImage& image : toolkit::DecodePaletteIcon(bytes)) {
        if (image.isNull() || image.width() > 256 || image.height() > 256)
            __builtin_trap();
    }
    return 0;
}
