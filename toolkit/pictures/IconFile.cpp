// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconFile.h"

#include <QtEndian>

namespace toolkit {

namespace {

// Decodes an icon file straight from its bytes: a directory, its entries, and for each entry a
// header, a palette, the colour rows and the mask rows. DecodePaletteIcon walks the entries and
// has decodeEntry turn each into a picture. Both read through Reader, whose number methods check
// no bounds themselves, so has() must be asked about a block before it is read. One entry that
// cannot be decoded empties the whole result, so a caller gets all the pictures or none.
constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;
constexpr int InfoHeaderSize = 40;

/// Reads little-endian numbers, and tells when a read would fall off the end.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool has(qint64 offset, qint64 length) const
    {
        // Offsets and lengths come from 32-bit fields; in 64 bits their sum cannot wrap round to a
        // small number and pass.
        return offset >= 0 && length >= 0 && offset + length <= m_bytes.size();
    }
    quint32 u8(qint64 offset) const { return quint8(m_bytes[offset]); }
    quint32 u16(qint64 offset) const { return qFromLittleEndian<quint16>(at(offset)); }
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(at(offset)); }
    qint32 s32(qint64 offset) const { return qFromLittleEndian<qint32>(at(offset)); }
    const uchar* at(qint64 offset) const
    {
        return reinterpret_cast<const uchar*>(m_bytes.constData()) + offset;
    }

private:
    const QByteArray& m_bytes;
};

QImage decodeEntry(const Reader& file, qint64 offset, qint64 length)
{
    if (!file.has(offset, InfoHeaderSize) || !file.has(offset, length) ||
        file.u32(offset) != InfoHeaderSize)
        return {};
    const int width = file.s32(offset + 4);
    const int height = file.s32(offset + 8) / 2; // the colour rows, then the mask's
    const int bits = int(file.u16(offset + 14));
    const quint32 compression = file.u32(offset + 16);
    // The limits on size and depth are checked before any stride or palette size is worked out
    // from them.
    if (width <= 0 || width > 256 || height <= 0 || height > 256 || compression != 0 ||
        (bits != 1 && bits != 4 && bits != 8))
        return {};
    // A count of zero stands for the full palette, 16 colours at 4 bits. A smaller count is
    // accepted, and pixels that point past it become transparent below.
    const qint64 colours = file.u32(offset + 32) ? file.u32(offset + 32) : (1 << bits);
    if (colours > (1 << bits))
        return {};
    const qint64 palette = offset + InfoHeaderSize;
    const qint64 pixels = palette + colours * 4;
    // Rows are padded to whole groups of 4 bytes. 18 pixels at 4 bits are 72 bits, (72 + 31) / 32
    // = 3 groups, so 12 bytes; the mask row of the same picture, at 1 bit, takes 4.
    const qint64 colourStride = (qint64(width) * bits + 31) / 32 * 4;
    const qint64 mask = pixels + colourStride * height;
    const qint64 maskStride = (qint64(width) + 31) / 32 * 4;
    // With the has() checks above, this one comparison covers every palette, colour and mask read
    // that follows, so the loops check no bounds.
    if (mask + maskStride * height > offset + length)
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const uchar* colourRow = file.at(pixels + colourStride * (height - 1 - y));
        const uchar* maskRow = file.at(mask + maskStride * (height - 1 - y));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 gives bit 8, byte 1,
            // shift 4, the upper half; x = 3 gives bit 12, the same byte, shift 0, the lower half.
            const int index = (colourRow[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
            const bool transparent = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            if (transparent || index >= colours) {
                line[x] = 0;
                continue;
            }
            const qint64 entry = palette + index * 4; // blue, green, red, unused
            line[x] = qRgb(int(file.u8(entry + 2)), int(file.u8(entry + 1)), int(file.u8(entry)));
        }
    }
    return image;
}

} // namespace

QList<QImage> DecodePaletteIcon(const QByteArray& bytes)
{
    const Reader file(bytes);
    if (!file.has(0, DirectorySize) || file.u16(0) != 0 || file.u16(2) != 1)
        return {};
    // A count of zero gives an empty list, which a caller cannot tell from a refused file.
    const int count = int(file.u16(4));
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = DirectorySize + qint64(i) * EntrySize;
        if (!file.has(entry, EntrySize))
            return {};
        const QImage image = decodeEntry(file, file.u32(entry + 12), file.u32(entry + 8));
        if (image.isNull())
            return {};
        images << image;
    }
    return images;
}

} // namespace toolkit
