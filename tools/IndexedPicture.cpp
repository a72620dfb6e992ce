// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexedPicture.h"

#include <QPainter>

#include <array>
#include <stdexcept>

namespace paint {

namespace {
// Converts full-colour images into palette pictures and back. One route matches each pixel exactly
// against the sixteen standard colours; the other dithers to a fixed cube of 256 colours whose
// index is red * 32 + green * 4 + blue, so the palette builder and the ditherer must agree on that
// layout. Supersampled painting gives an averaged full-colour image, a form the ditherer accepts.
// Finished pictures can be joined by copying raw indices, which keeps the colours right only when
// both share a palette.
constexpr int Supersample = 4;
constexpr std::array<int, 8> RedGreenLevels{0, 32, 64, 96, 128, 160, 192, 255};
constexpr std::array<int, 4> BlueLevels{0, 64, 128, 255};

// The best level gives way only to a strictly smaller distance, so a tie goes to the lower one: 16
// lies midway between 0 and 32 and yields index 0.
template <std::size_t N>
int nearestLevel(const std::array<int, N>& levels, int value)
{
    int best = 0;
    for (int i = 1; i < int(N); ++i) {
        if (std::abs(levels[i] - value) < std::abs(levels[best] - value))
            best = i;
    }
    return best;
}
} // namespace

QImage IndexedPicture::toImage() const
{
    QImage image(width, height, QImage::Format_Indexed8);
    // The colour table must be in place before the loop, because setPixel on an indexed image
    // takes an index and rejects one beyond the table.
    image.setColorTable(palette);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, index(x, y));
    }
    return image;
}

QList<QRgb> StandardPalette16()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QList<QRgb> PhotoPalette256()
{
    QList<QRgb> palette;
    // Blue varies fastest, then green, then red. Index 110 takes red level 110 / 32 = 3, green
    // level 27 % 8 = 3 and blue level 110 % 4 = 2, giving (96, 96, 128).
    for (int i = 0; i < 256; ++i)
        palette.append(
            qRgb(RedGreenLevels[i / 32], RedGreenLevels[(i / 4) % 8], BlueLevels[i % 4]));
    return palette;
}

QImage PaintSupersampled(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QImage big(width * Supersample, height * Supersample, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        // The enclosing braces end the painter before the pixels of big are read back.
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Lets the callback draw in the coordinates of the small image.
        painter.scale(Supersample, Supersample);
        paint(painter);
    }
    QImage small(width, height, QImage::Format_RGB32);
    constexpr int area = Supersample * Supersample;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < Supersample; ++dy) {
                const auto* line =
                    reinterpret_cast<const QRgb*>(big.constScanLine(y * Supersample + dy));
                for (int dx = 0; dx < Supersample; ++dx) {
                    const QRgb c = line[x * Supersample + dx];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // Adding half the area rounds to the nearest value: 12 white and 4 black samples sum
            // to 3060 per channel, and (3060 + 8) / 16 gives 191.
            small.setPixel(
                x, y, qRgb((r + area / 2) / area, (g + area / 2) / area, (b + area / 2) / area));
        }
    }
    return small;
}

IndexedPicture DitherToPhotoPalette(const QString& name, const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture picture{name, image.width(), image.height(), 8, PhotoPalette256(), {}};
    picture.pixels.assign(std::size_t(picture.width) * picture.height, 0);

    // Errors are kept in sixteenths; two rows suffice for Floyd-Steinberg.
    const int w = picture.width;
    // Column x is kept at x + 1, with a spare cell at either end. current holds the errors due in
    // this row, next those for the row below.
    std::vector<std::array<int, 3>> current(w + 2), next(w + 2);
    auto isWhite = [&](int x, int y) {
        return x >= 0 && x < w && y < picture.height && image.pixel(x, y) == qRgb(255, 255, 255);
    };
    for (int y = 0; y < picture.height; ++y) {
        // After the swap at the end of a row, next still holds errors that have already been used
        // up, so it is cleared first.
        std::fill(next.begin(), next.end(), std::array<int, 3>{0, 0, 0});
        const bool leftToRight = y % 2 == 0;
        const int step = leftToRight ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            if (isWhite(x, y)) {
                // White is index 7 * 32 + 7 * 4 + 3 = 255. Nothing is spread from here either, as
                // the match is exact.
                picture.pixels[std::size_t(y) * w + x] = 255;
                continue;
            }
            const QRgb c = image.pixel(x, y);
            // Sixteenths turn back into colour steps here, truncated toward zero. Clamping keeps
            // the error passed on within half a gap between two levels.
            const std::array<int, 3> wanted{std::clamp(qRed(c) + current[x + 1][0] / 16, 0, 255),
                                            std::clamp(qGreen(c) + current[x + 1][1] / 16, 0, 255),
                                            std::clamp(qBlue(c) + current[x + 1][2] / 16, 0, 255)};
            const int ri = nearestLevel(RedGreenLevels, wanted[0]);
            const int gi = nearestLevel(RedGreenLevels, wanted[1]);
            const int bi = nearestLevel(BlueLevels, wanted[2]);
            picture.pixels[std::size_t(y) * w + x] = std::uint8_t(ri * 32 + gi * 4 + bi);
            // A red of 100 with nothing carried in picks level 96 and leaves an error of 4; the
            // next pixel then gets 4 * 7 = 28 sixteenths, read back as 1.
            const std::array<int, 3> error{wanted[0] - RedGreenLevels[ri],
                                           wanted[1] - RedGreenLevels[gi],
                                           wanted[2] - BlueLevels[bi]};
            auto spread = [&](std::vector<std::array<int, 3>>& row, int tx, int ty, int weight) {
                // A share aimed past the side edges or at a white pixel is dropped, not given to
                // the other neighbours.
                if (tx < 0 || tx >= w || isWhite(tx, ty))
                    return;
                for (int k = 0; k < 3; ++k)
                    row[tx + 1][k] += error[k] * weight;
            };
            // The weights add up to 16, and step mirrors them on rows that run right to left.
            spread(current, x + step, y, 7);
            spread(next, x - step, y + 1, 3);
            spread(next, x, y + 1, 5);
            spread(next, x + step, y + 1, 1);
        }
        std::swap(current, next);
    }
    return picture;
}

IndexedPicture FromFlatDrawing(const QString& name, const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture picture{name, image.width(), image.height(), 4, StandardPalette16(), {}};
    picture.pixels.reserve(std::size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Palette entries are opaque and indexOf compares whole values, so the alpha byte has
            // to be 0xff for a match.
            const int i = picture.palette.indexOf(image.pixel(x, y) | 0xff000000u);
            if (i < 0)
                throw std::runtime_error(QStringLiteral("%1: colour %2 at (%3, %4) is not standard")
                                             .arg(name)
                                             .arg(image.pixel(x, y), 8, 16)
                                             .arg(x)
                                             .arg(y)
                                             .toStdString());
            picture.pixels.push_back(std::uint8_t(i));
        }
    }
    return picture;
}

// The part must fit wholly inside the picture: nothing is clipped, and a column past the right
// edge would land in the next row.
void Paste(IndexedPicture& picture, const IndexedPicture& part, int x, int y)
{
    for (int row = 0; row < part.height; ++row) {
        for (int column = 0; column < part.width; ++column)
            picture.pixels[std::size_t(y + row) * picture.width + x + column] =
                part.index(column, row);
    }
}

// Height, depth and palette come from the left picture, so the right one must agree in all three.
IndexedPicture SideBySide(const QString& name, const IndexedPicture& left,
                          const IndexedPicture& right)
{
    IndexedPicture picture{
        name, left.width + right.width, left.height, left.bitsPerPixel, left.palette, {}};
    picture.pixels.assign(std::size_t(picture.width) * picture.height, 0);
    Paste(picture, left, 0, 0);
    Paste(picture, right, left.width, 0);
    return picture;
}

} // namespace paint
