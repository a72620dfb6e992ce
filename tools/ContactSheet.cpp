// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace paint {

namespace {
constexpr int SheetWidth = 1400;
constexpr int Gap = 24;
constexpr int LabelHeight = 38;
const QColor Background(226, 226, 230);

// Small pictures are enlarged more, so that every one is big enough to judge by eye.
int zoomFor(const QImage& image)
{
    // Thresholds use the longer side: 384 pixels gives 2, 107 gives 3, 34 gives 6 and 16 gives 8.
    const int longest = std::max(image.width(), image.height());
    if (longest >= 300)
        return 2;
    if (longest >= 80)
        return 3;
    if (longest >= 30)
        return 6;
    return 8;
}

QImage checkerboard(QSize size)
{
    QImage board(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            board.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(200, 200, 200) : qRgb(245, 245, 245));
    }
    return board;
}

QImage waveform(const std::vector<std::int16_t>& click, QSize size)
{
    QImage plot(size, QImage::Format_RGB32);
    plot.fill(Qt::white);
    QPainter p(&plot);
    const int middle = size.height() / 2;
    p.setPen(QColor(200, 200, 200));
    p.drawLine(0, middle, size.width(), middle);
    p.setPen(QColor(20, 60, 140));
    const double perColumn = double(click.size()) / size.width();
    for (int x = 0; x < size.width(); ++x) {
        // Each column covers its own slice of samples: 2646 samples over 400 columns make 6.615
        // per column, so column 0 reads samples 0 to 6 and column 1 reads 6 to 13. The extra one
        // keeps a slice from being empty when samples are fewer than columns, and the min stops
        // the last column at the end.
        const auto from = std::size_t(x * perColumn);
        const auto to = std::min(click.size(), std::size_t((x + 1) * perColumn) + 1);
        // Starting both at zero makes each bar reach the middle line, even where a slice lies
        // wholly on one side.
        int low = 0, high = 0;
        for (std::size_t i = from; i < to; ++i) {
            low = std::min<int>(low, click[i]);
            high = std::max<int>(high, click[i]);
        }
        // Rows grow downwards, so the positive peak is subtracted. With middle 60, a sample of
        // 20315 rises 37 rows.
        p.drawLine(x, middle - high * middle / 32768, x, middle - low * middle / 32768);
    }
    return plot;
}
} // namespace

QImage MakeContactSheet(const std::vector<SheetEntry>& entries,
                        const std::vector<std::int16_t>& click)
{
    struct Cell
    {
        QString label;
        QImage shown;
        QPoint at;
    };
    std::vector<Cell> cells;
    int x = Gap, y = Gap, rowHeight = 0;
    auto place = [&](const QString& label, const QImage& shown) {
        // The second test keeps a picture too wide for the sheet from leaving an empty row when it
        // is already first.
        if (x + shown.width() + Gap > SheetWidth && x > Gap) {
            x = Gap;
            y += rowHeight + LabelHeight + Gap;
            rowHeight = 0;
        }
        cells.push_back({label, shown, QPoint(x, y)});
        // Narrow pictures still take 130 pixels, leaving their labels some room.
        x += std::max(shown.width(), 130) + Gap;
        rowHeight = std::max(rowHeight, shown.height());
    };
    for (const SheetEntry& entry : entries) {
        const int zoom = zoomFor(entry.image);
        QImage big =
            entry.image.convertToFormat(QImage::Format_ARGB32)
                .scaled(entry.image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QImage shown = checkerboard(big.size());
        // The temporary painter ends with this statement, before the image is copied into a cell.
        QPainter(&shown).drawImage(0, 0, big);
        place(QStringLiteral("%1\n%2×%3, shown ×%4")
                  .arg(entry.label)
                  .arg(entry.image.width())
                  .arg(entry.image.height())
                  .arg(zoom),
              shown);
    }
    place(QStringLiteral("Click.wav\n%1 ms, 44100 Hz").arg(click.size() * 1000 / 44100),
          waveform(click, QSize(400, 120)));

    // The height is known only once everything is placed, which is why cells are collected before
    // drawing; y is still the top of the last row.
    QImage sheet(SheetWidth, y + rowHeight + LabelHeight + Gap, QImage::Format_RGB32);
    sheet.fill(Background);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    for (const Cell& cell : cells) {
        p.drawImage(cell.at, cell.shown);
        p.setPen(QColor(150, 150, 156));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen covers one more pixel than the rectangle's size, so this frame lies just
        // outside the picture.
        p.drawRect(QRect(cell.at - QPoint(1, 1), cell.shown.size() + QSize(1, 1)));
        p.setPen(Qt::black);
        p.drawText(QRect(cell.at.x(), cell.at.y() + cell.shown.height() + 4, 400, LabelHeight),
                   Qt::AlignLeft | Qt::AlignTop, cell.label);
    }
    return sheet;
}

} // namespace paint
