// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IndexedPicture.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace paint {

struct SheetEntry
{
    QString label;
    QImage image; ///< may carry alpha (the icon); shown over a checkerboard
};

/// Every picture enlarged with its name under it, and the click's waveform at the end.
QImage MakeContactSheet(const std::vector<SheetEntry>& entries,
                        const std::vector<std::int16_t>& click);

} // namespace paint
