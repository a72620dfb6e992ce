// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program carries: found by name in any case, in the sizes, colour depths and
// palettes the program and the toolkit expect, and laid out where the workbench objects look for
// their parts. Pixels are read back from the very resources that ship.

#include "IconFile.h"
#include "Pictures.h"
#include "testmain.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QTest>
#include <QtEndian>

#include <array>

namespace {

// Callers pass the exact upper-case name with its extension, since resource paths are
// case-sensitive. A file that can't be opened gives an empty array, not an error, so check the
// signature before reading at fixed offsets.
QByteArray resourceBytes(const QString& fileName)
{
    QFile file(QStringLiteral(":/pictures/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The offset is in bytes and need not be aligned. There is no bounds check, so the caller must
// know that at + 4 bytes are there. Bytes 28 00 00 00 give 40.
quint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The header fields and palette of an uncompressed bitmap, read straight from its bytes.
struct BmpHeader
{
    qint32 width = 0;
    qint32 height = 0; // positive: rows stored bottom-up
    int bitsPerPixel = 0;
    quint32 compression = 0;
    // Stays 0 when the bitmap sits inside an icon, which has no file header to hold it.
    quint32 pixelOffset = 0;
    QList<QRgb> palette;
};

// dibAt is where the info header starts: 14 in a .bmp, right after the file header, or the offset
// named by the directory in an .ico. Nothing here checks the length, so the bytes must reach to
// the end of the palette.
BmpHeader readBmpHeader(const QByteArray& bytes, int dibAt)
{
    BmpHeader h;
    h.width = qint32(le32(bytes, dibAt + 4));
    // Read as signed, so a top-down bitmap shows up as a negative height and fails a comparison
    // with the expected one.
    h.height = qint32(le32(bytes, dibAt + 8));
    h.bitsPerPixel = le16(bytes, dibAt + 14);
    h.compression = le32(bytes, dibAt + 16);
    // A stored count of 0 means the full palette of the depth: 16 entries at 4 bits, 256 at 8.
    quint32 used = le32(bytes, dibAt + 32);
    if (used == 0)
        used = 1u << h.bitsPerPixel;
    // The info header's first field is its own size, and the palette follows it directly: 14 + 40
    // puts it at byte 54 of a .bmp.
    const int paletteAt = dibAt + int(le32(bytes, dibAt));
    for (quint32 i = 0; i < used; ++i) {
        // Each entry takes four bytes in the order blue, green, red, unused, hence the reversed
        // indexes.
        const char* entry = bytes.constData() + paletteAt + 4 * i;
        h.palette.append(qRgb(uchar(entry[2]), uchar(entry[1]), uchar(entry[0])));
    }
    // The pixel offset is a field of the .bmp file header, at byte 10. With any other dibAt there
    // is no such header and that byte means something else.
    h.pixelOffset = dibAt == 14 ? le32(bytes, 10) : 0;
    return h;
}

// The order counts as much as the colours, because palettes are compared entry by entry: silver is
// entry 7 and mid grey entry 8.
QList<QRgb> standardPalette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Entry i: red and green from eight levels at i div 32 and (i div 4) mod 8, blue from four at i
// mod 4.
QList<QRgb> photoPalette()
{
    const int redGreen[] = {0, 32, 64, 96, 128, 160, 192, 255};
    const int blue[] = {0, 64, 128, 255};
    QList<QRgb> palette;
    // Entry 100 takes red from level 3 (96), green from 25 mod 8 = 1 (32) and blue from 0, giving
    // (96, 32, 0). Entry 255 takes the last level of each and is pure white.
    for (int i = 0; i < 256; ++i)
        palette.append(qRgb(redGreen[i / 32], redGreen[(i / 4) % 8], blue[i % 4]));
    return palette;
}

// qRgb sets alpha to 255, as pixel() does for RGB32 images, so these constants can be compared
// directly with pixels.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Silver = qRgb(192, 192, 192);

// Dark means a mean channel value below 80, a sum under 240. Dark red (128, 0, 0) passes with 128;
// mid grey with 384 and pure blue with 255 do not.
bool isDark(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 80;
}

// Geometry of the circuit picture: where the program hit-tests and draws its parts.
const QRect SwitchRect(QPoint(286, 70), QPoint(376, 99));
// A QRect built from two points includes both corners: this one is 368 - 292 + 1 = 77 wide and 59
// high.
const QRect SwitchBodyRect(QPoint(292, 77), QPoint(368, 135));
const QRect LampBaseRect(QPoint(132, 124), QPoint(215, 181));
const QRect BatteryRect(QPoint(1, 48), QPoint(80, 181));
// Here the last two numbers are width and height, and they must equal the size of the lamp
// pictures. The area covers x 129 to 218 and y 77 to 183.
const QRect LampPlace(129, 77, 90, 107);
const QRect SwitchPlace(284, 63, 94, 74);

// Converting to RGB32 drops the palette, so pictures compare by the colours they show and not by
// palette index. A name with no picture throws instead of giving an empty image.
QImage picture(const char* name)
{
    return toolkit::LoadPictureResource(QString::fromLatin1(name))
        .convertToFormat(QImage::Format_RGB32);
}

// The rectangle must lie wholly inside the image. bottom() and right() are the last row and column
// it contains, so both loops include them.
int nonWhiteIn(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixel(x, y) != White;
    }
    return count;
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills a table, and the slot of the same
// name without the ending then runs once per row. The class has no fields, so each test loads what
// it needs and depends on no other.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void sameDrawing_data();
    void sameDrawing();
    void missingNameThrows_data();
    void missingNameThrows();
    void stripsAndTheirBorders_data();
    void stripsAndTheirBorders();
    void contactHooksUnderTheStrip();
    void circuitWhiteWhereNothingIsDrawn_data();
    void circuitWhiteWhereNothingIsDrawn();
    void rectanglesCoverTheirParts_data();
    void rectanglesCoverTheirParts();
    void batteryStaysInsideItsRectangle();
    void baseShowsDarkLampAndOpenSwitch_data();
    void baseShowsDarkLampAndOpenSwitch();
    void wiresMeetAtPictureEdges_data();
    void wiresMeetAtPictureEdges();
    void rockerPressedAtTheRightEnd_data();
    void rockerPressedAtTheRightEnd();
    void litLampGlowsYellow();
    void binFramesSideBySide();
    void iconWithItsOwnMask();
    void iconDecodedAsQtReadsIt_data();
    void iconDecodedAsQtReadsIt();
    void clickSound();
};

void TestPictures::catalogue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QRgb>("bottomLeft");

    const QSize strip(80, 10);
    const QSize menu(16, 16);
    // Mixed case as the program asks; bottom-left is the colour drawing leaves out.
    QTest::newRow("TestCircuit5") << "TestCircuit5" << QSize(384, 184) << 8 << White;
    QTest::newRow("LambOff5") << "LambOff5" << QSize(90, 107) << 8 << White;
    QTest::newRow("LambOn5") << "LambOn5" << QSize(90, 107) << 8 << White;
    QTest::newRow("SwitchOff5") << "SwitchOff5" << QSize(94, 74) << 8 << White;
    QTest::newRow("SwitchOn5") << "SwitchOn5" << QSize(94, 74) << 8 << White;
    for (const char* name : {"Aluminium5", "Iron5", "Copper5", "Zinc5", "Glass5", "Paper5"})
        QTest::newRow(name) << name << strip << 4 << Black;
    QTest::newRow("Carbon5") << "Carbon5" << strip << 4 << Black;
    QTest::newRow("Wood5") << "Wood5" << strip << 4 << qRgb(128, 0, 0);
    QTest::newRow("WASTEBOX5") << "WASTEBOX5" << QSize(200, 120) << 4 << White;
    QTest::newRow("CleanSB") << "CleanSB" << QSize(34, 34) << 4 << White;
    QTest::newRow("SubstancesSB") << "SubstancesSB" << QSize(32, 32) << 4 << White;
    QTest::newRow("SheetSB") << "SheetSB" << QSize(32, 32) << 4 << White;
    QTest::newRow("VoiceSB") << "VoiceSB" << QSize(32, 32) << 4 << White;
    QTest::newRow("VoiceOffSB") << "VoiceOffSB" << QSize(32, 32) << 4 << White;
    for (const char* name : {"CMCircuit", "CMAluminum", "CMIron", "CMCopper", "CMZinc", "CMGlass",
                             "CMCarbon", "CMWood"})
        QTest::newRow(name) << name << menu << 4 << White;
    QTest::newRow("CMPaper") << "CMPaper" << menu << 4 << Silver;
}

// Checks each picture twice: as LoadPictureResource returns it, and as raw file bytes, where
// depth, compression and padding are still visible.
void TestPictures::catalogue()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, bits);
    QFETCH(QRgb, bottomLeft);

    const QImage asked = toolkit::LoadPictureResource(name);
    QCOMPARE(asked.size(), size);
    QCOMPARE(toolkit::LoadPictureResource(name.toUpper()), asked);
    QCOMPARE(toolkit::LoadPictureResource(name.toLower()), asked);
    // QImage counts rows from the top, so the bottom-left pixel is at height - 1: (0, 9) for a
    // strip.
    QCOMPARE(asked.pixel(0, size.height() - 1), bottomLeft);

    // The file itself: an uncompressed, bottom-up bitmap with the full palette of its depth.
    const QByteArray bytes = resourceBytes(name.toUpper() + ".bmp");
    // This has to come first: an empty array from resourceBytes fails here and the test returns
    // before any fixed offset is read.
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    // readBmpHeader finds its fields by the layout of a 40-byte info header.
    QCOMPARE(le32(bytes, 14), 40u);
    const BmpHeader header = readBmpHeader(bytes, 14);
    QCOMPARE(header.width, size.width());
    QCOMPARE(header.height, size.height());
    QCOMPARE(header.bitsPerPixel, bits);
    QCOMPARE(header.compression, 0u);
    QCOMPARE(header.palette, bits == 8 ? photoPalette() : standardPalette());
    // The pixels start right after the two headers and the palette: 14 + 40 + 64 = 118 at 4 bits,
    // 14 + 40 + 1024 = 1078 at 8.
    QCOMPARE(header.pixelOffset, 14u + 40u + 4u * (1u << bits));
    // Rows are padded to whole groups of four bytes. At 4 bits, 34 pixels take 136 bits; (136 +
    // 31) / 32 = 5 groups, so 20 bytes a row. The 34 x 34 file is then 118 + 20 * 34 = 798 bytes,
    // with nothing after the pixels.
    const int stride = (size.width() * bits + 31) / 32 * 4;
    QCOMPARE(bytes.size(), int(header.pixelOffset) + stride * size.height());

    // Qt reads it back as the same palette picture, so the program sees exactly these colours.
    QCOMPARE(asked.format(), QImage::Format_Indexed8);
    // Only the first 16 or 256 colours are compared, so extra entries at the end of Qt's table
    // would not matter.
    QCOMPARE(asked.colorTable().mid(0, 1 << bits), header.palette);
}

void TestPictures::sameDrawing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("original");
    QTest::newRow("zinc strip") << "Zinc5"
                                << "Aluminium5";
    QTest::newRow("zinc menu picture") << "CMZinc"
                                       << "CMAluminum";
}

void TestPictures::sameDrawing()
{
    QFETCH(QString, name);
    QFETCH(QString, original);
    // Skipping 54 bytes leaves out the file header and info header; the palette and every pixel
    // byte must match.
    QCOMPARE(resourceBytes(name.toUpper() + ".bmp").mid(54),
             resourceBytes(original.toUpper() + ".bmp").mid(54));
}

void TestPictures::missingNameThrows_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("without the digit") << "Aluminium";
    QTest::newRow("with a suffix") << "Aluminium5.bmp";
    QTest::newRow("icon is no bitmap") << "MainIcon";
    // The resource is spelt LambOff5, with a b, and the program must ask for it that way.
    // Correcting the spelling on one side only would break the lookup.
    QTest::newRow("misspelt") << "LampOff5";
}

// Apart from case, a name must match in full. A near miss has to throw PictureNotFound, not hand
// back an empty picture.
void TestPictures::missingNameThrows()
{
    QFETCH(QString, name);
    QVERIFY_THROWS_EXCEPTION(toolkit::PictureNotFound, toolkit::LoadPictureResource(name));
}

// Zinc5 has no row of its own, because sameDrawing already holds it to the bytes of Aluminium5.
void TestPictures::stripsAndTheirBorders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QRgb>("inside");
    QTest::newRow("aluminium") << "Aluminium5" << true << Silver;
    QTest::newRow("iron") << "Iron5" << true << qRgb(128, 128, 128);
    QTest::newRow("copper") << "Copper5" << true << qRgb(128, 0, 0);
    QTest::newRow("glass") << "Glass5" << true << White;
    QTest::newRow("cardboard") << "Paper5" << true << White;
    // A false here only skips the border check. Graphite and wood may have any colours along their
    // edges.
    QTest::newRow("graphite") << "Carbon5" << false << Black;
    QTest::newRow("wood") << "Wood5" << false << qRgb(128, 0, 0);
}

void TestPictures::stripsAndTheirBorders()
{
    QFETCH(QString, name);
    QFETCH(bool, border);
    QFETCH(QRgb, inside);
    const QImage strip = toolkit::LoadPictureResource(name).convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < 80; ++x) {
        // Rows 0 and 9 are the top and bottom edges of the 10-pixel strip; the next loop takes the
        // left and right ones.
        for (int y : {0, 9}) {
            if (border)
                QCOMPARE(strip.pixel(x, y), Black);
        }
    }
    for (int y = 0; y < 10; ++y) {
        if (border) {
            QCOMPARE(strip.pixel(0, y), Black);
            QCOMPARE(strip.pixel(79, y), Black);
        }
    }
    // Most of the inside is the strip's own colour, dashes and grain aside.
    const QRect interior(1, 1, 78, 8);
    int own = 0;
    for (int y = interior.top(); y <= interior.bottom(); ++y) {
        for (int x = interior.left(); x <= interior.right(); ++x)
            own += strip.pixel(x, y) == inside;
    }
    // Both sides are multiplied out to stay in whole numbers. The interior has 78 * 8 = 624 pixels
    // and 60 percent is 374.4, so at least 375 must have the strip's own colour.
    QVERIFY2(own * 10 >= interior.width() * interior.height() * 6,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(own).arg(78 * 8)));
}

void TestPictures::contactHooksUnderTheStrip()
{
    const QImage circuit = picture("TestCircuit5");
    // Each hook shows dark pixels on every row 2 to 13 within its columns.
    for (const auto& [left, right] : {std::pair{154, 165}, std::pair{234, 245}}) {
        for (int y = 2; y <= 13; ++y) {
            // One dark pixel in the row is enough, so a hook may be thin or slanted but may not
            // have a gap.
            bool dark = false;
            for (int x = left; x <= right; ++x)
                dark = dark || isDark(circuit.pixel(x, y));
            QVERIFY2(
                dark,
                qPrintable(QStringLiteral("no hook at x %1-%2, y %3").arg(left).arg(right).arg(y)));
        }
    }
    // A strip with its corner at (160, 0), 80 x 10, lies on both hooks.
    const QRect strip(160, 0, 80, 10);
    // The strip covers x 160 to 239 and the hooks x 154 to 165 and 234 to 245, so they overlap in
    // six columns at each end. Of the 6 x 8 = 48 pixels there, at least 6 must be dark.
    for (const QRect& end : {QRect(160, 2, 6, 8), QRect(234, 2, 6, 8)}) {
        QVERIFY(strip.contains(end));
        int dark = 0;
        for (int y = end.top(); y <= end.bottom(); ++y) {
            for (int x = end.left(); x <= end.right(); ++x)
                dark += isDark(circuit.pixel(x, y));
        }
        QVERIFY2(dark >= 6,
                 qPrintable(QStringLiteral("%1 dark pixels under a strip end").arg(dark)));
    }
}

void TestPictures::circuitWhiteWhereNothingIsDrawn_data()
{
    QTest::addColumn<QRect>("area");
    // Columns 166 to 233 are exactly those between the two hooks, whose inner edges are at 165 and
    // 234.
    QTest::newRow("gap between the contacts, under the strip")
        << QRect(QPoint(166, 0), QPoint(233, 70));
    QTest::newRow("top-left corner above the wire") << QRect(QPoint(0, 0), QPoint(15, 5));
    QTest::newRow("left of the battery") << QRect(QPoint(0, 10), QPoint(0, 183));
    QTest::newRow("below the battery") << QRect(QPoint(0, 182), QPoint(128, 183));
    QTest::newRow("between battery and lamp wires") << QRect(QPoint(100, 40), QPoint(128, 150));
    QTest::newRow("right edge outside the wire") << QRect(QPoint(382, 0), QPoint(383, 183));
    // Starts one column past LampPlace, which ends at x 218, and below the lamp wire on rows 159
    // and 160. (383, 183) is the last pixel of the 384 x 184 picture.
    QTest::newRow("bottom-right, below the wires") << QRect(QPoint(219, 163), QPoint(383, 183));
    QTest::newRow("above the switch, inside the wire") << QRect(QPoint(250, 12), QPoint(377, 60));
}

// Stops at the first pixel that isn't pure white and reports where it is, so even a very light
// shade counts as drawn.
void TestPictures::circuitWhiteWhereNothingIsDrawn()
{
    QFETCH(QRect, area);
    const QImage circuit = picture("TestCircuit5");
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (circuit.pixel(x, y) != White)
                QFAIL(qPrintable(QStringLiteral("drawn at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestPictures::rectanglesCoverTheirParts_data()
{
    QTest::addColumn<QRect>("rect");
    // The least share of the rectangle that must not be pure white. White details inside a part
    // count against it, which is why no row asks for 100.
    QTest::addColumn<int>("percent");
    // Grab and click areas must lie over something the pupil can see as that part.
    QTest::newRow("battery") << BatteryRect << 88;
    QTest::newRow("lamp holder") << LampBaseRect << 70;
    QTest::newRow("switch body") << SwitchBodyRect << 85;
    QTest::newRow("rocker") << SwitchRect << 55;
}

void TestPictures::rectanglesCoverTheirParts()
{
    QFETCH(QRect, rect);
    QFETCH(int, percent);
    const QImage circuit = picture("TestCircuit5");
    const int drawn = nonWhiteIn(circuit, rect);
    const int all = rect.width() * rect.height();
    // The battery rectangle is 80 x 134 = 10720 pixels, and 88 percent of that is 9433.6, so 9434
    // drawn pixels are the least that pass.
    QVERIFY2(drawn * 100 >= all * percent,
             qPrintable(QStringLiteral("%1 of %2 pixels drawn").arg(drawn).arg(all)));
}

void TestPictures::batteryStaysInsideItsRectangle()
{
    // Left of the wire that climbs at x 96, everything below the terminals' wires is battery.
    const QImage circuit = picture("TestCircuit5");
    for (int y = 40; y < 184; ++y) {
        for (int x = 0; x < 95; ++x) {
            // BatteryRect begins at row 48, but the two terminal wires come down to it from above.
            // Columns 18 to 19 and 61 to 62 are therefore allowed above row 50; anything else
            // outside the rectangle fails.
            const bool terminalWire = y < 50 && ((x >= 18 && x <= 19) || (x >= 61 && x <= 62));
            if (circuit.pixel(x, y) != White && !terminalWire && !BatteryRect.contains(x, y))
                QFAIL(qPrintable(
                    QStringLiteral("drawn outside the battery at (%1, %2)").arg(x).arg(y)));
        }
    }
    // The orange band with its black plus sign.
    int orange = 0;
    for (int y = 48; y < 182; ++y) {
        for (int x = 1; x < 81; ++x) {
            const QRgb c = circuit.pixel(x, y);
            // The limits on green keep out pure red (green 0) and pure yellow (green 255). A
            // colour such as (255, 128, 0) counts.
            orange += qRed(c) >= 192 && qGreen(c) >= 64 && qGreen(c) <= 192 && qBlue(c) <= 64;
        }
    }
    QVERIFY2(orange > 1500, qPrintable(QString::number(orange)));
    QVERIFY(isDark(circuit.pixel(40, 98)));
    QVERIFY(isDark(circuit.pixel(40, 88)));
}

void TestPictures::baseShowsDarkLampAndOpenSwitch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("dark lamp") << "LambOff5" << LampPlace;
    QTest::newRow("open switch") << "SwitchOff5" << SwitchPlace;
}

// The base picture already contains the dark lamp and the open switch, pixel for pixel. Drawing
// either part over it at its place must change nothing, so a change to one picture has to be made
// in the other too.
void TestPictures::baseShowsDarkLampAndOpenSwitch()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    const QImage part = toolkit::LoadPictureResource(name).convertToFormat(QImage::Format_RGB32);
    // Checked before the pixels, so that a wrong place or size is reported as such and not as a
    // general mismatch.
    QCOMPARE(part.size(), place.size());
    QCOMPARE(picture("TestCircuit5").copy(place), part);
}

void TestPictures::wiresMeetAtPictureEdges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QList<QPoint>>("inside");  // wire ends on the picture's edge
    QTest::addColumn<QList<QPoint>>("outside"); // the base picture's wire just beyond them

    // Adding LampPlace's corner (129, 77) takes stub (0, 82) to (129, 159) in the base, right
    // beside wire point (128, 159). On the other side (89, 82) lands at (218, 159), beside (219,
    // 159).
    const QList<QPoint> lampStubs{{0, 82}, {0, 83}, {89, 82}, {89, 83}};
    const QList<QPoint> lampWires{{128, 159}, {128, 160}, {219, 159}, {219, 160}};
    // With SwitchPlace's corner (284, 63), end (25, 73) lands at (309, 136), directly above base
    // point (309, 137). Moving either place means working out these lists again.
    const QList<QPoint> switchEnds{{25, 73}, {26, 73}, {75, 73}, {76, 73}};
    const QList<QPoint> switchWires{{309, 137}, {310, 137}, {359, 137}, {360, 137}};
    QTest::newRow("dark lamp") << "LambOff5" << LampPlace.topLeft() << lampStubs << lampWires;
    QTest::newRow("lit lamp") << "LambOn5" << LampPlace.topLeft() << lampStubs << lampWires;
    QTest::newRow("open switch") << "SwitchOff5" << SwitchPlace.topLeft() << switchEnds
                                 << switchWires;
    QTest::newRow("closed switch")
        << "SwitchOn5" << SwitchPlace.topLeft() << switchEnds << switchWires;
}

// A wire looks unbroken only if both sides of the edge are drawn, so the outside points are looked
// up in the base picture and the inside points in the part laid over it.
void TestPictures::wiresMeetAtPictureEdges()
{
    QFETCH(QString, name);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);
    const QImage part = toolkit::LoadPictureResource(name).convertToFormat(QImage::Format_RGB32);
    const QImage circuit = picture("TestCircuit5");
    for (const QPoint& p : outside)
        QVERIFY2(isDark(circuit.pixel(p)),
                 qPrintable(QStringLiteral("no wire at (%1, %2)").arg(p.x()).arg(p.y())));
    // The lamp's stubs are black; the switch's wire ends are yellow lines.
    for (const QPoint& p : inside) {
        const QRgb c = part.pixel(p);
        // The name chooses the test, because isDark would reject yellow: (255, 255, 0) sums to
        // 510.
        const bool wire = name.startsWith("Lamb")
                              ? isDark(c)
                              : qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) < 128;
        QVERIFY2(
            wire,
            qPrintable(
                QStringLiteral("no wire end at (%1, %2): %3").arg(p.x()).arg(p.y()).arg(c, 8, 16)));
    }
}

void TestPictures::rockerPressedAtTheRightEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftDown");
    QTest::newRow("open: left end down") << "SwitchOff5" << true;
    QTest::newRow("closed: right end down") << "SwitchOn5" << false;
}

void TestPictures::rockerPressedAtTheRightEnd()
{
    QFETCH(QString, name);
    QFETCH(bool, leftDown);
    const QImage sw = toolkit::LoadPictureResource(name).convertToFormat(QImage::Format_RGB32);
    // The rocker overhangs the body at both ends; how high its end reaches tells its tilt.
    auto topOf = [&](int column) {
        // Returns the first drawn row from the top. A column with nothing in it gives the
        // picture's height, lower than any drawn row could be.
        for (int y = 0; y < sw.height(); ++y) {
            if (sw.pixel(column, y) != White)
                return y;
        }
        return sw.height();
    };
    const int left = topOf(5);
    const int right = topOf(88);
    // y grows downwards, so the end that is pressed has the larger value. The ends must differ by
    // at least 9 rows: with the switch open, left 29 and right 20 pass, 28 and 20 do not.
    QVERIFY2(leftDown ? left > right + 8 : right > left + 8,
             qPrintable(QStringLiteral("left end at %1, right end at %2").arg(left).arg(right)));
}

void TestPictures::litLampGlowsYellow()
{
    const QImage off = picture("LambOff5");
    const QImage on = picture("LambOn5");
    // Dithered glass has speckles of every hue, so judge areas by their mean colour.
    auto mean = [](const QImage& image, const QRect& area) {
        qint64 r = 0, g = 0, b = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
        }
        // The area must not be empty, or this count would be 0 and the divisions below would fail.
        // The means are cut down to whole numbers.
        const qint64 n = qint64(area.width()) * area.height();
        return std::array<int, 3>{int(r / n), int(g / n), int(b / n)};
    };
    auto isYellow = [](const std::array<int, 3>& c) {
        // Blue must lie well below green, or white would pass as yellow. (230, 200, 100) passes
        // since 100 < 120; (255, 255, 255) fails since 255 is not below 175.
        return c[0] > 200 && c[1] > 170 && c[2] < c[1] - 80;
    };
    const QRect bulb(33, 10, 24, 24);
    QVERIFY(isYellow(mean(on, bulb)));
    QVERIFY(!isYellow(mean(off, bulb)));
    // Left of the bulb only the halo's dots are drawn: yellow dots on white.
    const QRect halo(0, 0, 24, 40);
    int dots = 0;
    for (int y = halo.top(); y <= halo.bottom(); ++y) {
        for (int x = halo.left(); x <= halo.right(); ++x)
            dots += on.pixel(x, y) == qRgb(255, 255, 0);
    }
    QVERIFY2(dots > 20, qPrintable(QString::number(dots)));
    // The dark lamp must be pure white in this area, so the yellow dots counted above belong to
    // the lit picture alone.
    QCOMPARE(nonWhiteIn(off, halo), 0);
    // The holder is lit too: brighter on the lit lamp.
    auto brightness = [](const QImage& image, const QRect& area) {
        qint64 sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                sum += qGray(image.pixel(x, y));
        }
        return sum;
    };
    const QRect holder(20, 70, 50, 25);
    // The lit holder must be more than 5 percent brighter: a dark sum of 100000 needs more than
    // 105000. Sums can stand in for means because both cover the same area.
    QVERIFY(brightness(on, holder) > brightness(off, holder) * 21 / 20);
}

void TestPictures::binFramesSideBySide()
{
    const QImage bin = picture("WASTEBOX5");
    QCOMPARE(bin.size(), QSize(200, 120));
    const QImage closed = bin.copy(0, 0, 100, 120);
    // The picture holds two frames of 100 pixels each, closed on the left and open on the right.
    // From here on both use x 0 to 99.
    const QImage open = bin.copy(100, 0, 100, 120);
    // Neither frame reaches its outer columns, so a copy of one never shows a piece of the other.
    for (int y = 0; y < 120; ++y) {
        for (int x : {0, 99}) {
            QCOMPARE(closed.pixel(x, y), White);
            QCOMPARE(open.pixel(x, y), White);
        }
    }
    // The bin stands in the same place in both frames; only the lid differs.
    for (int y = 44; y < 120; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (closed.pixel(x, y) != open.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("bins differ at (%1, %2)").arg(x).arg(y)));
        }
    }
    // The frames must differ somewhere in rows 0 to 35 and agree from row 44 down. Rows 36 to 43
    // are left free for the edge between lid and bin.
    QVERIFY(closed.copy(0, 0, 100, 36) != open.copy(0, 0, 100, 36));
    // White only around the bin: its body and lid are drawn through the middle of each frame.
    for (const QImage& frame : {closed, open}) {
        // Column 50 must be drawn without a gap from row 8 to row 115, in both frames.
        for (int y = 8; y < 116; ++y)
            QVERIFY2(frame.pixel(50, y) != White,
                     qPrintable(QStringLiteral("white at (50, %1)").arg(y)));
        for (const QPoint& corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 119), QPoint(99, 119)})
            QCOMPARE(frame.pixel(corner), White);
    }
    // The lifted lid shows its grey underside.
    QCOMPARE(open.pixel(50, 15), qRgb(128, 128, 128));
}

void TestPictures::iconWithItsOwnMask()
{
    const QByteArray bytes = resourceBytes(QStringLiteral("MAINICON.ico"));
    QCOMPARE(le16(bytes, 0), quint16(0));
    QCOMPARE(le16(bytes, 2), quint16(1)); // an icon
    QCOMPARE(le16(bytes, 4), quint16(1)); // one image
    QCOMPARE(uchar(bytes[6]), uchar(32));
    QCOMPARE(uchar(bytes[7]), uchar(32));
    QCOMPARE(uchar(bytes[8]), uchar(16));
    // The directory entry starts at byte 6, after the icon header, and keeps the offset of its
    // image 12 bytes in, at byte 18.
    const int dibAt = int(le32(bytes, 18));
    const BmpHeader header = readBmpHeader(bytes, dibAt);
    QCOMPARE(header.bitsPerPixel, 4);
    QCOMPARE(header.height, 64); // colour rows and mask rows
    QCOMPARE(header.palette, standardPalette());

    // Qt's own reader loads the icon here, which shows that the mask ends up as alpha: both top
    // corners fully transparent, the disc fully opaque.
    const QImage icon(
        toolkit::PictureResourcePath(QStringLiteral("MainIcon"), QStringLiteral(".ico")));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(31, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(25, 20)), 255);
    QCOMPARE(icon.pixel(25, 20), qRgb(0, 128, 128)); // the teal disc
}

void TestPictures::iconDecodedAsQtReadsIt_data()
{
    QFile file(toolkit::PictureResourcePath(QStringLiteral("MainIcon"), QStringLiteral(".ico")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray icon = file.readAll();
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("the program's icon") << icon << true;
    // The mask is the last thing in the file. At 32 rows of 4 bytes it takes 128 bytes, so losing
    // 10 leaves the header, palette and colours whole.
    QTest::newRow("cut inside the mask") << icon.left(icon.size() - 10) << false;
    // The icon header and its one entry take 6 + 16 = 22 bytes, so 12 end in the middle of the
    // entry.
    QTest::newRow("cut inside the directory") << icon.left(12) << false;
    // The directory stays intact but a PNG signature follows it. The 808 bytes after it exceed the
    // 40 + 64 + 512 + 128 = 744 of the real image, so the entry can't be refused just for being
    // short.
    QTest::newRow("a PNG entry") << icon.left(22) + QByteArray("\x89PNG\r\n\x1a\n", 8) +
                                        QByteArray(800, '\0')
                                 << false;
    QTest::newRow("not an icon") << QByteArray("BM this is a bitmap") << false;
}

// DecodePaletteIcon reports input it can't read with an empty list. What it does read is compared
// with Qt's decoder as the reference.
void TestPictures::iconDecodedAsQtReadsIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decoded);
    const QList<QImage> images = toolkit::DecodePaletteIcon(bytes);
    if (!decoded) {
        QVERIFY(images.isEmpty());
        return;
    }
    QCOMPARE(images.size(), 1);
    const QImage ours = images.front();
    // Converted to plain ARGB32, so that alpha and colour can be compared pixel by pixel whatever
    // format Qt's reader chose.
    const QImage qts = QImage::fromData(bytes, "ICO").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ours.size(), qts.size());
    for (int y = 0; y < qts.height(); ++y) {
        for (int x = 0; x < qts.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = qts.pixel(x, y);
            // Where the mask leaves a pixel out, only its being left out counts.
            if (qAlpha(a) != qAlpha(b) || (qAlpha(b) != 0 && a != b))
                QFAIL(qPrintable(QStringLiteral("(%1, %2): #%3, Qt #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(a, 8, 16, QLatin1Char('0'))
                                     .arg(b, 8, 16, QLatin1Char('0'))));
        }
    }
}

void TestPictures::clickSound()
{
    // The sound is read from the source tree, not from the resources, so this test needs the
    // sources in place when it runs.
    QFile file(QStringLiteral(BRENVIK_SOURCE_DIR "/assets/Click.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(le16(bytes, 20), quint16(1)); // PCM
    QCOMPARE(le16(bytes, 22), quint16(1)); // mono
    QCOMPARE(le32(bytes, 24), 44100u);
    QCOMPARE(le16(bytes, 34), quint16(16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    // The data size is in bytes, and a 16-bit mono sample takes two.
    const int count = int(le32(bytes, 40)) / 2;
    // The header is 12 + 24 + 8 = 44 bytes and the samples must fill the rest exactly. This also
    // keeps the loop below within the array.
    QCOMPARE(bytes.size(), 44 + 2 * count);
    // Cut down to whole milliseconds: 1764 samples are exactly 40 ms, and up to 3572 samples still
    // count as 80.
    const int ms = count * 1000 / 44100;
    QVERIFY2(ms >= 40 && ms <= 80, qPrintable(QStringLiteral("%1 ms").arg(ms)));

    int peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(qint16(le16(bytes, 44 + 2 * i)))));
    // Loud enough to hear, yet short of the 16-bit limit of 32767, so the wave isn't clipped.
    QVERIFY2(peak > 8000 && peak < 32000, qPrintable(QStringLiteral("peak %1").arg(peak)));
    // It dies away to silence rather than stopping with a pop.
    QVERIFY(std::abs(int(qint16(le16(bytes, 44 + 2 * (count - 1))))) < 64);
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it, as the
// last line does.
BRENVIK_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
