#include "Glyphs.h"

#include "Pictures.h"
#include "TBitmap.h"

#include <QPainter>

namespace toolkit {

QPixmap GlyphPixmap(const QString& name)
{
    TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    bitmap.SetTransparent(true);
    QImage keyed(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32_Premultiplied);
    keyed.fill(Qt::transparent);
    QPainter painter(&keyed);
    bitmap.DrawOn(painter, 0, 0);
    painter.end();
    return QPixmap::fromImage(keyed);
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
