// SPDX-License-Identifier: GPL-3.0-or-later
// Compares freshly painted pictures with the committed ones pixel by pixel, for a Qt other than
// the one that painted the committed files: its rasteriser may move a few pixels of an edge or
// of the dithering, which nobody would see, while a changed drawing changes far more.
//
//   comparepictures <painted folder> <committed folder> <name>...
// Exits 0 when every picture matches, 1 (naming each one that does not) otherwise.

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QTextStream>

namespace {

// At most one pixel in two hundred may differ, and no pixel that differs may be part of a run of
// more than three differing pixels in its row: an edge or a dither moved, not a shape changed.
constexpr double MaxDifferingShare = 0.005;
constexpr int MaxDifferingRun = 3;

QList<QImage> readAll(const QString& path)
{
    QList<QImage> images;
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images << image.convertToFormat(QImage::Format_RGB32);
    } while (reader.jumpToNextImage());
    return images;
}

/// Empty when the two match within the tolerance; otherwise why not.
QString difference(const QImage& painted, const QImage& committed)
{
    if (painted.size() != committed.size())
        return QStringLiteral("size %1 x %2, committed %3 x %4")
            .arg(painted.width())
            .arg(painted.height())
            .arg(committed.width())
            .arg(committed.height());
    qint64 differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(committed.constScanLine(y));
        int run = 0;
        for (int x = 0; x < painted.width(); ++x) {
            if ((a[x] & 0xffffffu) == (b[x] & 0xffffffu)) {
                run = 0;
                continue;
            }
            ++differing;
            if (++run > MaxDifferingRun)
                return QStringLiteral("more than %1 pixels in a row differ at (%2, %3)")
                    .arg(MaxDifferingRun)
                    .arg(x)
                    .arg(y);
        }
    }
    const qint64 pixels = qint64(painted.width()) * painted.height();
    if (differing > MaxDifferingShare * pixels)
        return QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(pixels);
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: comparepictures <painted> <committed> <name>...\n";
        return 2;
    }
    const QString painted = arguments.takeFirst();
    const QString committed = arguments.takeFirst();
    QTextStream err(stderr);
    int failures = 0;
    for (const QString& name : arguments) {
        const QList<QImage> fresh = readAll(painted + QLatin1Char('/') + name);
        const QList<QImage> kept = readAll(committed + QLatin1Char('/') + name);
        QString why;
        if (fresh.isEmpty() || fresh.size() != kept.size())
            why = QStringLiteral("%1 pictures painted, %2 committed")
                      .arg(fresh.size())
                      .arg(kept.size());
        for (qsizetype i = 0; why.isEmpty() && i < fresh.size(); ++i)
            why = difference(fresh[i], kept[i]);
        if (!why.isEmpty()) {
            err << name << ": " << why << '\n';
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
