// SPDX-License-Identifier: GPL-3.0-or-later
// paintpictures: draws every picture of the program and synthesises its click sound.
//
//   paintpictures <outdir>                  writes <outdir>/pictures/*.bmp, MAINICON.ico, Click.wav
//                                           and the theme icons <outdir>/icons/program-<size>.png
//   paintpictures --contact-sheet <out.png> writes every picture enlarged, with its name
//
// The output is the same, byte for byte, on every run; the committed assets are checked against it.

#include "CircuitPictures.h"
#include "ClickSound.h"
#include "ContactSheet.h"
#include "FlatPictures.h"
#include "PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// Paints the complete set of assets into memory, then hands it to one of two writers: one produces
// the separate asset files, the other a single overview sheet. Painting finishes before either
// writer starts, so an exception while painting leaves no files behind. Failures travel as
// exceptions up to main, which prints the message and returns 1, while wrong arguments return 2.
struct Everything
{
    // The order here is the order on the contact sheet. Each name becomes a file name, so names
    // must be unique or a later picture overwrites an earlier one.
    std::vector<paint::IndexedPicture> pictures;
    paint::Icon icon;
    std::vector<QImage> themeIcons;
    std::vector<std::int16_t> click;
};

Everything paintEverything()
{
    Everything all;
    const paint::CircuitPictures circuit = paint::PaintCircuitPictures();
    all.pictures = {circuit.circuit, circuit.lampOff, circuit.lampOn, circuit.switchOff,
                    circuit.switchOn};
    // The loop keeps the returned vector alive until it ends, so its elements can be moved out
    // instead of copied.
    for (paint::IndexedPicture& picture : paint::PaintFlatPictures())
        all.pictures.push_back(std::move(picture));
    all.icon = paint::PaintIcon();
    for (const int size : paint::ThemeIconSizes)
        all.themeIcons.push_back(paint::PaintThemeIcon(size));
    all.click = paint::SynthesiseClick();
    return all;
}

void writeAssets(const QString& outdir, const Everything& all)
{
    const QDir dir(outdir);
    for (const paint::IndexedPicture& picture : all.pictures)
        paint::WriteFile(dir.filePath("pictures/" + picture.name + ".bmp"),
                         paint::EncodeBmp(picture));
    paint::WriteFile(dir.filePath("pictures/MAINICON.ico"),
                     paint::EncodeIco(all.icon.picture, all.icon.transparent));
    // WriteFile creates folders itself, but QImage::save does not, so this one is made beforehand.
    QDir().mkpath(dir.filePath("icons"));
    for (const QImage& icon : all.themeIcons) {
        // The name follows the width of the painted image, not the list of requested sizes.
        const QString path = dir.filePath(QStringLiteral("icons/program-%1.png").arg(icon.width()));
        if (!icon.save(path, "PNG"))
            throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
    }
    paint::WriteFile(dir.filePath("Click.wav"),
                     paint::EncodeWav(all.click, paint::ClickSampleRate));
}

void writeContactSheet(const QString& path, const Everything& all)
{
    std::vector<paint::SheetEntry> entries;
    for (const paint::IndexedPicture& picture : all.pictures)
        entries.push_back({picture.name, picture.toImage()});
    // An indexed image has no alpha per pixel, so the icon gets a format that does before its
    // see-through pixels are cleared.
    QImage icon = all.icon.picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // The mask runs row by row from the top, like the picture's pixels, and must hold an
            // entry for each of them.
            if (all.icon.transparent[std::size_t(y) * icon.width() + x])
                icon.setPixel(x, y, 0);
        }
    }
    entries.push_back({QStringLiteral("MAINICON"), icon});
    const QImage sheet = paint::MakeContactSheet(entries, all.click);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!sheet.save(path, "PNG"))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

int usage()
{
    std::fputs("usage: paintpictures <outdir>\n"
               "       paintpictures --contact-sheet <out.png>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Only the contact sheet's captions need fonts; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen during this construction, so the variable has to be set by
    // now. A value already present in the environment is kept.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        // Refusing a leading dash keeps a mistyped option, or --contact-sheet without its path,
        // from being taken as an output folder.
        if (args.size() == 1 && !args[0].startsWith('-'))
            writeAssets(args[0], paintEverything());
        else if (args.size() == 2 && args[0] == "--contact-sheet")
            writeContactSheet(args[1], paintEverything());
        else
            return usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "paintpictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
