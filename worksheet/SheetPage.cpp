// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPage.h"

#include "ScriptFonts.h"

#include "Glyphs.h"
#include "PortableFileName.h"
#include "SheetWords.h"
#include "UMatterials5.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Lays the pupil's worksheet out on paged paint devices and saves it as a PDF. WriteSheetPdf picks
// a free file name, sets up the PDF device and hands it to PaintSheetPage, which draws downwards
// with one running height, y, in device pixels. Sizes are given in points and scaled by the
// device's resolution, so the drawing code holds no pixel counts. The table takes its order from
// the materials and its answers from the state, matched by key. The pupil's long answer is wrapped
// into lines before any of it is drawn, so that pages can break between lines.
constexpr int Columns = 4;
// Shares of the page's width: material, prediction, observation, conclusion.
constexpr std::array<double, Columns> ColumnShares{0.32, 0.20, 0.28, 0.20};

// Gives a font sized in pixels for this device: 11 points at 300 dots per inch is 11 * 300 / 72 =
// 45.8, rounded to 46 pixels.
QFont pageFont(const QPaintDevice& device, double points, bool bold = false)
{
    // The package's own font, whatever the desktop has; the script's own where DejaVu's is poor.
    QFont font = toolkit::ScriptFont(QFont(QStringLiteral("DejaVu Sans")),
                                     toolkit::CurrentDictionary().Language());
    // Point sizes follow the device's resolution, so the PDF and a printer agree.
    font.setPixelSize(qRound(points * device.logicalDpiY() / 72.0));
    font.setBold(bold);
    return font;
}

/// The file name a pupil recognises, without ".pdf", one that Windows and Linux both accept
/// (the sheet goes from one to the other on a USB stick).
QString fileStem(const TSheetState& state, const QDate& date)
{
    // Stands in for a name that is blank or has nothing portable in it.
    const QString nameless = toolkit::Tr("SheetPage", "χωρίς όνομα");
    // Short enough that the title, the date, a number and ".pdf" still fit in a file's name.
    const QString name = PortableFileName(state.Name.simplified(), nameless, 120);
    // The name was cut first, by itself, so that a very long one cannot push the date off the end.
    // Here 240 bytes plus ".pdf" make 244, which leaves 11 of the usual 255 for a number such as "
    // (2)". The three-argument arg() fills all places in one pass, so a "%3" typed in the name
    // stays as typed.
    return PortableFileName(
        QStringLiteral("%1 - %2 - %3")
            .arg(sheetwords::Title(), name, date.toString(QStringLiteral("dd-MM-yyyy"))),
        nameless, 240);
}

/// "Τι έμαθα;" as lines in @p font, @p width wide: a paragraph for each line the pupil typed,
/// wrapped at words, or anywhere in a word wider than the page.
std::vector<std::unique_ptr<QTextLayout>> answerLines(QString text, const QFont& font,
                                                      const QPaintDevice& device, double width,
                                                      Qt::LayoutDirection direction)
{
    // The pair goes first: replacing a lone '\r' before it would turn one Windows line end into
    // two and add an empty paragraph.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Empty lines at the end would only start a page with nothing on it.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    // Splitting an empty text still gives one empty string, so the result has at least one
    // paragraph; PaintSheetPage relies on that when it takes the front one.
    for (const QString& paragraph : text.split(u'\n')) {
        // The device is passed so that lines are measured at its resolution, not the screen's.
        auto& layout =
            paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, font, &device));
        layout->setTextOption(option);
        layout->beginLayout();
        double height = 0;
        // createLine() gives an invalid line once the text is used up. The width must be set
        // before the height is read, since it decides what the line holds. Positions count from
        // the top of the paragraph, not of the page.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout->endLayout();
    }
    return paragraphs;
}

} // namespace

// The command serves both as the row's key and as the name its picture is looked up by, so
// changing a command also cuts the link to rows already saved under it.
QList<TSheetMaterial> SheetMaterials(const std::function<QString(const TSampleKind&)>& name)
{
    QList<TSheetMaterial> materials;
    for (const TSampleKind& kind : SampleKinds()) {
        const QString command = QString::fromLatin1(kind.Command);
        materials.append({command, name ? name(kind) : QString::fromUtf8(kind.Hint),
                          toolkit::GlyphPixmap(command)});
    }
    return materials;
}

QList<QString> KeysOf(const QList<TSheetMaterial>& materials)
{
    QList<QString> keys;
    for (const TSheetMaterial& material : materials)
        keys << material.Key;
    return keys;
}

// The painter must already be active on this same device. Nothing is returned: if a new page
// cannot be started, drawing stops there and the rest of the answer is left out.
void PaintSheetPage(QPainter& painter, QPagedPaintDevice& device, const TSheetState& state,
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

    // Each edge is the one before plus that column's share. The shares add up to 1, so the last
    // edge meets the right side: on a page 1000 wide the edges are 0, 320, 520, 800 and 1000.
    std::array<double, Columns + 1> edges{};
    for (int c = 0; c < Columns; ++c)
        edges[c + 1] = edges[c] + ColumnShares[c] * page.width();
    const double rowHeight = 2.2 * line;
    // The text area of a table cell, kept 4 points clear of the column's edges on both sides.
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
        // A material the state has no row for is left out and takes no height, so no gap shows in
        // the table.
        const int index = state.RowOf(material.Key);
        if (index < 0)
            continue;
        const TSheetRow& row = state.Rows()[index];
        // The picture is 1.1 * 18 = 19.8 points square in a row of 39.6 points, which leaves 9.9
        // above and below it.
        const QRectF picture(edges[0] + 4 * unit, y + (rowHeight - line * 1.1) / 2, line * 1.1,
                             line * 1.1);
        painter.drawPixmap(picture.toRect(), material.Picture);
        QRectF name = cell(0, y);
        name.setLeft(picture.right() + 6 * unit);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, material.Name);
        painter.drawText(cell(1, y), Qt::AlignLeft | Qt::AlignVCenter,
                         sheetwords::Prediction(row.Prediction));
        const QRectF seen = cell(2, y);
        const QRectF concluded = cell(3, y);
        if (row.Unconfirmed()) {
            // The gentle note goes under what was seen and concluded, a little smaller.
            const double half = seen.height() / 2;
            painter.drawText(seen.adjusted(0, 0, 0, -half), Qt::AlignLeft | Qt::AlignBottom,
                             sheetwords::Observation(row.Observation));
            painter.drawText(concluded.adjusted(0, 0, 0, -half), Qt::AlignLeft | Qt::AlignBottom,
                             sheetwords::Conclusion(row.Conclusion));
            // The note runs across both columns, as it is too long for one. The size must go back
            // to 10 afterwards, or the following rows would be drawn at 8.
            painter.setFont(pageFont(device, 8));
            painter.drawText(
                QRectF(seen.left(), seen.top() + half, concluded.right() - seen.left(), half),
                Qt::AlignLeft | Qt::AlignTop, sheetwords::Unconfirmed());
            painter.setFont(pageFont(device, 10));
        } else {
            painter.drawText(seen, Qt::AlignLeft | Qt::AlignVCenter,
                             sheetwords::Observation(row.Observation));
            painter.drawText(concluded, Qt::AlignLeft | Qt::AlignVCenter,
                             sheetwords::Conclusion(row.Conclusion));
        }
        y += rowHeight;
        // The pen colours text as well as lines, so it returns to black before the next row.
        painter.setPen(Qt::gray);
        painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
        painter.setPen(Qt::black);
    }
    y += line;

    auto learnedLabel = [&] {
        painter.setFont(pageFont(device, 11, true));
        painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                         sheetwords::LearnedLabel());
        y += line * 1.3;
    };
    // A page that goes on is headed by whose sheet it is, should it come loose from the first.
    auto nextPage = [&] {
        // Checked before y is reset, so a failed page change leaves the position alone and the
        // callers can stop.
        if (!device.newPage())
            return false;
        y = 0;
        painter.setFont(pageFont(device, 9));
        painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 — %2: %3")
                             .arg(sheetwords::Title(), sheetwords::NameLabel(), state.Name));
        y += 1.5 * line;
        learnedLabel();
        return true;
    };

    // The lines are wrapped once for the full width and carry their own font, so the painter's
    // font set for headings does not affect them.
    const auto paragraphs = answerLines(state.Learned, pageFont(device, 11), device, page.width(),
                                        painter.layoutDirection());
    const QTextLayout& opening = *paragraphs.front();
    const double first = opening.lineCount() > 0 ? opening.lineAt(0).height() : line;
    // Keeps the label together with the first line of the answer. The 1.3 lines are what
    // learnedLabel adds to y, so the two must change together. At 300 dots per inch a line is 75
    // pixels and the label takes 97.5.
    if (y + line * 1.3 + first <= page.height())
        learnedLabel();
    else if (!nextPage())
        return;
    for (const auto& paragraph : paragraphs) {
        for (int i = 0; i < paragraph->lineCount(); ++i) {
            const QTextLine text = paragraph->lineAt(i);
            // The check is made once for each line, and the line is then drawn even if it is
            // taller than a whole page, so the loop moves on in every case.
            if (y + text.height() > page.height() && !nextPage())
                return;
            text.draw(&painter, QPointF(0, y - text.y()));
            y += text.height();
        }
    }
}

// The state is only read: its ChangedSincePdf stays as it was, even after a successful write.
TPdfResult WriteSheetPdf(const QString& folder, const TSheetState& state,
                         const QList<TSheetMaterial>& materials, const QDate& date)
{
    const QString unwritable =
        toolkit::Tr("SheetPage", "Δεν ήταν δυνατό να γραφτεί το PDF στον φάκελο «%1». Το φύλλο "
                                 "έμεινε όπως ήταν.")
            .arg(QDir::toNativeSeparators(folder));
    if (!QDir().mkpath(folder))
        return {{}, unwritable};
    const QString stem = QDir(folder).filePath(fileStem(state, date));
    QString path = stem + QStringLiteral(".pdf");
    // Tries "x.pdf", then "x (2).pdf", "x (3).pdf" and so on, until a name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);

    // The folder is there: what failed is this file, and the system says why.
    auto unwritableFile = [&path](const QSaveFile& file) {
        return toolkit::Tr("SheetPage",
                           "Δεν ήταν δυνατό να γραφτεί το PDF «%1»: %2. Το φύλλο έμεινε όπως ήταν.")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    };
    // QSaveFile writes to a temporary file and puts it under the final name only in commit(), so a
    // failure on the way leaves no half-written PDF there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {{}, unwritableFile(file)};
    {
        // The block ends the painter and then the writer, in reverse order of their making, which
        // finishes the PDF's contents. Both must be gone before commit() below. Page size, margins
        // and resolution are set before the painter starts, as the layout is measured from them.
        QPdfWriter writer(&file);
        writer.setTitle(fileStem(state, date));
        writer.setCreator(toolkit::Tr("BrenvikForm", "Ηλεκτρική αγωγιμότητα"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        QPainter painter(&writer);
        PaintSheetPage(painter, writer, state, materials, date);
    }
    // Write errors during painting are also reported here, since commit() fails if an earlier
    // write did.
    if (!file.commit())
        return {{}, unwritableFile(file)};
    return {path, {}};
}
