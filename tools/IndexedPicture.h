// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace paint {

/// @brief A palette picture as it is stored on disk: indices into a fixed palette, top row first.
struct IndexedPicture
{
    QString name; ///< file name without its suffix, upper case
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8; ///< 4 or 8
    QList<QRgb> palette;
    std::vector<std::uint8_t> pixels;

    std::uint8_t index(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    QRgb colour(int x, int y) const { return palette[index(x, y)]; }
    QImage toImage() const;
};

/// The sixteen colours of the standard palette, in their usual order.
QList<QRgb> StandardPalette16();
/// The 256 colours shared by the photograph-like pictures: 8 reds x 8 greens x 4 blues.
QList<QRgb> PhotoPalette256();

/// Paints at four times the size without anti-aliasing and averages each 4 x 4 block, so that
/// smooth edges come from our own integer arithmetic rather than from the raster engine.
QImage PaintSupersampled(int width, int height, const std::function<void(QPainter&)>& paint);

/// Reduces a full-colour image to the photo palette with serpentine Floyd-Steinberg dithering
/// in integers. Pure white stays pure white and takes no error, so backgrounds stay clean.
IndexedPicture DitherToPhotoPalette(const QString& name, const QImage& image);

/// Takes a flat drawing whose every pixel is one of the 16 standard colours; throws otherwise.
IndexedPicture FromFlatDrawing(const QString& name, const QImage& image);

/// Copies the indices of part into picture with its top-left corner at (x, y).
void Paste(IndexedPicture& picture, const IndexedPicture& part, int x, int y);

/// Puts two pictures of the same height side by side.
IndexedPicture SideBySide(const QString& name, const IndexedPicture& left,
                          const IndexedPicture& right);

} // namespace paint
