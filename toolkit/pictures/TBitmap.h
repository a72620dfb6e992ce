// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace toolkit {

/// @brief A picture with the class library's colour-key transparency.
///
/// Loaded pictures keep their palette, so every pixel is exactly the colour that was painted.
/// With Transparent on, the colour of the bottom-left pixel is left out when the bitmap is drawn;
/// that colour is read at drawing time, so drawing into the bitmap may change it.
class TBitmap
{
public:
    TBitmap() = default;

    /// Loads a picture of the program's resources by name, without regard to case. Throws
    /// PictureNotFound when the resources do not hold it.
    void LoadFromResourceName(const QString& name);

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Empty() const { return m_image.isNull(); }

    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on) { m_transparent = on; }

    /// The colour that drawing leaves out when Transparent is on.
    QRgb TransparentColor() const;

    /// Draws @p source into this bitmap at (x, y), honouring the source's own transparency.
    void Draw(int x, int y, const TBitmap& source);

    /// Draws the whole bitmap with its top-left corner at (x, y), leaving out the key colour when
    /// Transparent is on.
    void DrawOn(QPainter& painter, int x, int y) const;

    /// Copies @p sourceRect of the bitmap onto @p destRect, ignoring transparency.
    void CopyOn(QPainter& painter, const QRect& destRect, const QRect& sourceRect) const;

    const QImage& Image() const { return m_image; }
    /// The picture as drawing shows it: with Transparent on, the key colour left out (alpha 0).
    QImage DrawnImage() const { return m_transparent ? keyedImage(m_image.rect()) : opaqueImage(); }
    void SetImage(const QImage& image);

private:
    /// A colour-keyed copy that holds at least @p part of the picture; it starts at m_keyedRect.
    const QImage& keyedImage(const QRect& part) const;
    const QImage& opaqueImage() const;

    QImage m_image;
    bool m_transparent = false;
    // A colour-keyed copy is made once per content and key, so drawing stays cheap; it holds only
    // the part that drawing has reached (the bin shows one half of its picture at a time).
    mutable QImage m_keyed;
    mutable QRect m_keyedRect;
    mutable qint64 m_keyedVersion = -1;
    mutable QRgb m_keyedColor = 0;
    mutable QImage m_opaque;
    mutable qint64 m_opaqueVersion = -1;
    qint64 m_version = 0;
};

} // namespace toolkit
