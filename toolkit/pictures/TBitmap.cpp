// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBitmap.h"

#include "Pictures.h"

#include <QPainter>

namespace toolkit {

// Holds a picture and draws it either whole or with its key colour left out. LoadFromResourceName
// goes through SetImage, and SetImage and Draw raise m_version whenever they change the picture.
// DrawOn paints from one of two cached copies, which opaqueImage and keyedImage rebuild when their
// recorded version differs. Code that changes m_image must therefore raise m_version too, or
// drawing goes on showing the old content.
void TBitmap::LoadFromResourceName(const QString& name)
{
    SetImage(LoadPictureResource(name));
}

void TBitmap::SetImage(const QImage& image)
{
    m_image = image;
    ++m_version;
}

QRgb TBitmap::TransparentColor() const
{
    if (m_image.isNull())
        return 0;
    // The class library keys a two-colour picture on white, whatever its corner holds.
    if (m_image.depth() == 1)
        return qRgb(255, 255, 255);
    // The alpha bits are forced on here and again in keyedImage's comparison, so only red, green
    // and blue decide whether a pixel matches.
    return m_image.pixel(0, m_image.height() - 1) | 0xff000000u;
}

void TBitmap::Draw(int x, int y, const TBitmap& source)
{
    if (m_image.isNull() || source.Empty())
        return;
    // Composing turns a palette picture into true colour; every colour stays exact.
    if (m_image.format() != QImage::Format_RGB32)
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&m_image);
    source.DrawOn(painter, x, y);
    painter.end();
    ++m_version;
}

void TBitmap::DrawOn(QPainter& painter, int x, int y) const
{
    if (m_image.isNull())
        return;
    if (!m_transparent) {
        painter.drawImage(x, y, opaqueImage());
        return;
    }
    QRect part = m_image.rect();
    // The clip is in the painter's coordinates and is shifted into the bitmap's: drawn at x = 100
    // with a clip starting at 120, the part starts at column 20. toAlignedRect rounds outwards, so
    // pixels only partly inside the clip are kept.
    if (painter.hasClipping())
        part &= painter.clipBoundingRect().toAlignedRect().translated(-x, -y);
    if (part.isEmpty())
        return;
    // This call may move m_keyedRect, so it has to come before the source rectangle below is
    // worked out. With a copy starting at column 10, a part at column 20 is read from the copy's
    // column 10.
    const QImage& keyed = keyedImage(part);
    painter.drawImage(QPoint(x, y) + part.topLeft(), keyed,
                      part.translated(-m_keyedRect.topLeft()));
}

const QImage& TBitmap::opaqueImage() const
{
    // The raster engine would convert a palette picture on every draw; once per content is enough.
    if (m_opaqueVersion != m_version) {
        m_opaque = m_image.convertToFormat(QImage::Format_RGB32);
        m_opaqueVersion = m_version;
    }
    return m_opaque;
}

void TBitmap::CopyOn(QPainter& painter, const QRect& destRect, const QRect& sourceRect) const
{
    if (!m_image.isNull())
        painter.drawImage(destRect, m_image, sourceRect);
}

const QImage& TBitmap::keyedImage(const QRect& part) const
{
    const QRgb key = TransparentColor();
    const bool current = m_keyedVersion == m_version && m_keyedColor == key;
    if (!current || !m_keyedRect.contains(part)) {
        // While content and key are unchanged the copy grows to the rectangle around both parts,
        // so drawing alternate parts does not rebuild it each time. New content starts again from
        // the requested part alone.
        m_keyedRect = current ? (m_keyedRect | part) : part;
        QImage keyed = m_image.copy(m_keyedRect).convertToFormat(QImage::Format_ARGB32);
        const int width = keyed.width();
        for (int row = 0; row < keyed.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
            for (int column = 0; column < width; ++column) {
                if ((line[column] | 0xff000000u) == key)
                    line[column] = 0;
            }
        }
        // Converted only after the keying, which compares plain colours; the premultiplied form is
        // the one Qt's raster engine blends quickly.
        m_keyed = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_keyedVersion = m_version;
        m_keyedColor = key;
    }
    return m_keyed;
}

} // namespace toolkit
