// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace paint {

namespace {
// Encodes palette pictures, an icon and sound samples as file images in memory, and writes
// finished bytes to disk. Multi-byte numbers go out low byte first through two small helpers,
// whatever the byte order of the host. The bitmap and icon encoders share one routine for header,
// palette and pixel rows, and each puts its own file header in front. Bodies are built or measured
// first, because the headers state their sizes.
void put16(QByteArray& out, std::uint16_t value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// Rounds a row up to whole groups of 32 bits, as the format demands: 9 pixels of 4 bits are 36
// bits, and 67 / 32 * 4 gives 8 bytes.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// BITMAPINFOHEADER, palette and pixel rows, bottom-up. An icon image states twice the height,
// because its AND mask follows the colour rows.
QByteArray dibBody(const IndexedPicture& picture, int statedHeight, std::uint32_t extraBytes)
{
    const int stride = rowBytes(picture.width, picture.bitsPerPixel);
    QByteArray out;
    put32(out, 40);
    put32(out, std::uint32_t(picture.width));
    put32(out, std::uint32_t(statedHeight));
    put16(out, 1);
    put16(out, std::uint16_t(picture.bitsPerPixel));
    put32(out, 0); // BI_RGB
    // Uses the real picture height, not the stated one, and adds the mask bytes separately.
    put32(out, std::uint32_t(stride * picture.height) + extraBytes);
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, std::uint32_t(picture.palette.size()));
    put32(out, 0);
    for (QRgb c : picture.palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        // Starting from zeros leaves the padding clear and lets two pixels be merged into one
        // byte.
        QByteArray row(stride, '\0');
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t i = picture.index(x, y);
            if (picture.bitsPerPixel == 8)
                row[x] = char(i);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? i << 4 : i));
        }
        out.append(row);
    }
    return out;
}
} // namespace

QByteArray EncodeBmp(const IndexedPicture& picture)
{
    const QByteArray body = dibBody(picture, picture.height, 0);
    const std::uint32_t headerSize = 14;
    // Pixel rows start after both headers and the palette: 14 + 40 + 4 * 16 = 118 for sixteen
    // colours.
    const std::uint32_t offset = headerSize + 40 + 4 * std::uint32_t(picture.palette.size());
    QByteArray out("BM");
    put32(out, headerSize + std::uint32_t(body.size()));
    put32(out, 0);
    put32(out, offset);
    out.append(body);
    return out;
}

QByteArray EncodeIco(const IndexedPicture& picture, const std::vector<bool>& transparent)
{
    const int maskStride = rowBytes(picture.width, 1);
    QByteArray mask;
    for (int y = picture.height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < picture.width; ++x) {
            // A set bit means see-through, and the leftmost pixel sits in the top bit: x = 10 sets
            // 0x20 in byte 1.
            if (transparent[std::size_t(y) * picture.width + x])
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        mask.append(row);
    }
    QByteArray image = dibBody(picture, picture.height * 2, std::uint32_t(mask.size()));
    image.append(mask);

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    // Each dimension has a single byte, in which the icon format reads 0 as 256.
    out.append(char(picture.width));
    out.append(char(picture.height));
    out.append(char(picture.bitsPerPixel == 4 ? 16 : 0));
    out.append(char(0));
    put16(out, 1);
    put16(out, std::uint16_t(picture.bitsPerPixel));
    put32(out, std::uint32_t(image.size()));
    put32(out, 6 + 16);
    out.append(image);
    return out;
}

QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    QByteArray out("RIFF");
    // Counts what follows the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header. With 100 samples it states 236.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (std::int16_t s : samples)
        put16(out, std::uint16_t(s));
    return out;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // The result is not checked here; if the folder is missing, opening the file fails and throws.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

} // namespace paint
