#pragma once

#include "IndexedPicture.h"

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

} // namespace paint
