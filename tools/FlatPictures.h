// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IndexedPicture.h"

#include <QImage>

#include <vector>

namespace paint {

/// The flat 16-colour pictures: strips, waste bin, button glyphs and menu pictures.
std::vector<IndexedPicture> PaintFlatPictures();

/// The program icon and which of its pixels are see-through.
struct Icon
{
    IndexedPicture picture;
    std::vector<bool> transparent;
};
Icon PaintIcon();

/// The same drawing painted afresh at `size` x `size` pixels, anti-aliased, on transparency:
/// the program's icon in a desktop's icon theme.
QImage PaintThemeIcon(int size);

/// The sizes a desktop's icon theme asks for.
inline constexpr int ThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace paint
