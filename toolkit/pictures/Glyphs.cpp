// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphs.h"

#include "Pictures.h"
#include "TBitmap.h"

namespace toolkit {

QPixmap GlyphPixmap(const QString& name)
{
    TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    bitmap.SetTransparent(true);
    // The keyed picture itself, shared rather than painted into a copy: an image once painted on
    // keeps its paint engine for as long as it lives, and a glyph lives as long as the window.
    return QPixmap::fromImage(bitmap.DrawnImage());
}

QIcon GlyphIcon(const QString& name)
{
    QIcon icon;
    const QPixmap pixmap = GlyphPixmap(name);
    // The same picture when the button or item is disabled or hovered, not a generated one.
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Active);
    return icon;
}

} // namespace toolkit
