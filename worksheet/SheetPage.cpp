// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPage.h"

#include "SheetWords.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <array>
#include <utility>

namespace {

// Lays out a pupil's worksheet on one page and saves it as a PDF. PaintSheetPage works on any
// paged device: it walks a y position down through title, heading lines, table and the text on
// what was learned, with sizes derived from the device's resolution. WriteSheetPdf picks a file
// name not yet in use, sets up an A4 writer, has PaintSheetPage fill it and returns either the
// path or a message. The file takes its place in the folder only once it is complete.
constexpr int Columns = 4;
// Shares of the page's width: material, prediction, observation, conclusion.
constexpr std::array<double, Columns> ColumnShares{0.32, 0.20, 0.28, 0.20};

QFont pageFont(const QPaintDevice& device, double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Point sizes follow the device's resolution, so the PDF and a printer agree.
    font.setPixelSize(qRound(points * device.logicalDpiY() / 72.0));
    font.setBold(bold);
    return font;
}

/// The file name a pupil recognises; characters a folder cannot hold become '-'.
QString fileStem(const TSheetState& state, const QDate& date)
{
    // simplified() trims the ends and turns inner runs of white space, line breaks included, into
    // single spaces, so a name of blanks alone counts as empty.
    QString name = state.Name.simplified();
    if (name.isEmpty())
        name = toolkit::Tr("SheetPage", "χωρίς όνομα");
    for (QChar& c : name) {
        // A slash left in the name would be read as a folder boundary; "A/B" becomes "A-B".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    }
    return QStringLiteral("%1 - %2 - %3")
        .arg(sheetwords::Title(), name, date.toString(QStringLiteral("dd-MM-yyyy")));
}

} // namespace

// Draws from (0, 0) of the device's drawing area and never starts a new page, so the whole sheet
// has to fit on one. The painter must already be active on the device.
void PaintSheetPage(QPainter& painter, const QPagedPaintDevice& device, const TSheetState& state,
                    const QList<TSheetMaterial>& materials, const QDate& date)
{
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const double unit = device.logicalDpiY() / 72.0; // one point
    const double line = 18 * unit;
    double y = 0;

    painter.setPen(Qt::black);
    painter.setFont(pageFont(device, 18, true));
    painter.drawText(QRectF(0, y, page.width(), 2 * line), Qt::AlignLeft | Qt::AlignVCenter,
                     sheetwords::Title());
    y += 2.5 * line;

    painter.setFont(pageFont(device, 11));
    const QStringList heading{
        QStringLiteral("%1: %2").arg(sheetwords::NameLabel(), state.Name),
        QStringLiteral("%1: %2").arg(sheetwords::ClassLabel(), state.ClassName),
        QStringLiteral("%1: %2").arg(sheetwords::DateLabel(), sheetwords::LongDate(date))};
    for (const QString& text : heading) {
        painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    }
    y += line;

    // Running sums of the shares: the column borders fall at 0, 0.32, 0.52, 0.80 and 1 times the
    // page's width. Column c lies between edges[c] and edges[c + 1], hence one entry more than
    // there are columns.
    std::array<double, Columns + 1> edges{};
    for (int c = 0; c < Columns; ++c)
        edges[c + 1] = edges[c] + ColumnShares[c] * page.width();
    const double rowHeight = 2.2 * line;
    // Each cell is narrowed by 4 points on both sides, which keeps the texts of neighbouring
    // columns apart.
    auto cell = [&](int column, double top) {
        return QRectF(edges[column], top, edges[column + 1] - edges[column], rowHeight)
            .adjusted(4 * unit, 0, -4 * unit, 0);
    };

    painter.setFont(pageFont(device, 9, true));
    const QStringList headers{sheetwords::MaterialHeader(), sheetwords::PredictionHeader(),
                              sheetwords::ObservationHeader(), sheetwords::ConclusionHeader()};
    for (int c = 0; c < Columns; ++c)
        painter.drawText(cell(c, y), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         headers[c]);
    y += rowHeight;
    painter.drawLine(QPointF(0, y), QPointF(page.width(), y));

    painter.setFont(pageFont(device, 10));
    for (const TSheetMaterial& material : materials) {
        // The order of the materials list sets the order of the table; a material without a row in
        // the state takes no space.
        const int index = state.RowOf(material.Key);
        if (index < 0)
            continue;
        const TSheetRow& row = state.Rows()[index];
        // A square of 1.1 lines, centred in the row: with a line of 75 pixels the row is 165 high
        // and the picture 82.5, leaving 41.25 above and below.
        const QRectF picture(edges[0] + 4 * unit, y + (rowHeight - line * 1.1) / 2, line * 1.1,
                             line * 1.1);
        painter.drawPixmap(picture.toRect(), material.Picture);
        QRectF name = cell(0, y);
        // Only the left edge moves, so the name wraps in what remains of the first column beside
        // the picture.
        name.setLeft(picture.right() + 6 * unit);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, material.Name);
        painter.drawText(cell(1, y), Qt::AlignLeft | Qt::AlignVCenter,
                         sheetwords::Prediction(row.Prediction));
        const QRectF seen = cell(2, y);
        const QRectF concluded = cell(3, y);
        if (row.Unconfirmed()) {
            // The gentle note goes under what was seen and concluded, a little smaller.
            const double half = seen.height() / 2;
            // Cutting off the lower half and aligning to the bottom sets the words just above the
            // row's middle, where the note begins.
            painter.drawText(seen.adjusted(0, 0, 0, -half), Qt::AlignLeft | Qt::AlignBottom,
                             sheetwords::Observation(row.Observation));
            painter.drawText(concluded.adjusted(0, 0, 0, -half), Qt::AlignLeft | Qt::AlignBottom,
                             sheetwords::Conclusion(row.Conclusion));
            painter.setFont(pageFont(device, 8));
            painter.drawText(
                QRectF(seen.left(), seen.top() + half, concluded.right() - seen.left(), half),
                Qt::AlignLeft | Qt::AlignTop, sheetwords::Unconfirmed());
            // Back to the table's size, since the next row draws its texts without setting a font.
            painter.setFont(pageFont(device, 10));
        } else {
            painter.drawText(seen, Qt::AlignLeft | Qt::AlignVCenter,
                             sheetwords::Observation(row.Observation));
            painter.drawText(concluded, Qt::AlignLeft | Qt::AlignVCenter,
                             sheetwords::Conclusion(row.Conclusion));
        }
        y += rowHeight;
        painter.setPen(Qt::gray);
        painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
        // The grey is for the rule alone; the texts that follow use the same pen.
        painter.setPen(Qt::black);
    }
    y += line;

    painter.setFont(pageFont(device, 11, true));
    painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     sheetwords::LearnedLabel());
    y += line * 1.3;
    painter.setFont(pageFont(device, 11));
    // The text wraps within whatever height the table has left on the page.
    painter.drawText(QRectF(0, y, page.width(), page.height() - y),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, state.Learned);
}

// Exactly one half of the result is filled: the path on success, the message on failure.
TPdfResult WriteSheetPdf(const QString& folder, const TSheetState& state,
                         const QList<TSheetMaterial>& materials, const QDate& date)
{
    const QString unwritable =
        toolkit::Tr("SheetPage", "Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο "
                                 "έμεινε όπως ήταν.")
            .arg(QDir::toNativeSeparators(folder));
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // ends here.
    if (!QDir().mkpath(folder))
        return {{}, unwritable};
    const QString stem = QDir(folder).filePath(fileStem(state, date));
    QString path = stem + QStringLiteral(".pdf");
    // Earlier sheets are kept: with "x.pdf" and "x (2).pdf" present, the new one becomes "x
    // (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);

    // QSaveFile writes to a temporary file and puts it at the path only on commit, so a failure on
    // the way leaves no half-written PDF there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {{}, unwritable};
    {
        // The inner block matters: the painter and then the writer are destroyed at its end, which
        // finishes the PDF before the file is committed.
        QPdfWriter writer(&file);
        writer.setTitle(fileStem(state, date));
        writer.setCreator(toolkit::Tr("BrenvikForm", "Ηλεκτρική αγωγιμότητα"));
        // Page size, margins and resolution are set before the painter starts the first page. The
        // margins leave 210 - 36 = 174 mm of width, about 2055 pixels at this resolution, which is
        // the width PaintSheetPage divides into columns.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        QPainter painter(&writer);
        PaintSheetPage(painter, writer, state, materials, date);
    }
    // Write errors met along the way surface here as well, since commit fails after any of them.
    if (!file.commit())
        return {{}, unwritable};
    return {path, {}};
}
