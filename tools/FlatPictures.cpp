// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace paint {

namespace {
// The standard colours by name.
const QColor Black(0, 0, 0);
const QColor DarkRed(128, 0, 0);
const QColor DarkGreen(0, 128, 0);
const QColor Olive(128, 128, 0);
const QColor Navy(0, 0, 128);
const QColor Purple(128, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor Magenta(255, 0, 255);
const QColor Cyan(0, 255, 255);
const QColor White(255, 255, 255);

// Flat drawings are painted without anti-aliasing so that every pixel is a palette colour.
QImage canvas(int width, int height, const QColor& background)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

IndexedPicture flat(const QString& name, int width, int height, const QColor& background,
                    const std::function<void(QPainter&)>& paint)
{
    QImage image = canvas(width, height, background);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        paint(p);
    }
    return FromFlatDrawing(name, image);
}

void outlinedRect(QPainter& p, const QRect& r, const QColor& fill)
{
    p.fillRect(r, Black);
    p.fillRect(r.adjusted(1, 1, -1, -1), fill);
}

// ---------------------------------------------------------------- strips, 80 x 10

IndexedPicture strip(const QString& name, const QColor& fill, bool border)
{
    return flat(name, 80, 10, White, [&](QPainter& p) {
        if (border)
            outlinedRect(p, QRect(0, 0, 80, 10), fill);
        else
            p.fillRect(QRect(0, 0, 80, 10), fill);
    });
}

IndexedPicture paperStrip()
{
    return flat("PAPER5", 80, 10, White, [](QPainter& p) {
        outlinedRect(p, QRect(0, 0, 80, 10), White);
        // Dashes along the length, like the layers of cardboard seen edge-on.
        const struct
        {
            int row, from, to;
        } dashes[] = {{3, 4, 17}, {3, 23, 41}, {3, 48, 60}, {3, 66, 76},
                      {6, 2, 12}, {6, 19, 30}, {6, 36, 53}, {6, 59, 72}};
        for (const auto& d : dashes)
            p.fillRect(QRect(d.from, d.row, d.to - d.from, 1), Black);
    });
}

IndexedPicture woodStrip()
{
    return flat("WOOD5", 80, 10, White, [](QPainter& p) {
        p.fillRect(QRect(0, 0, 80, 10), DarkRed);
        // Grain: long olive streaks that drift a row up or down now and then.
        const struct
        {
            int row, from, to, drift;
        } streaks[] = {{1, 0, 26, 1},  {2, 34, 80, -1}, {4, 8, 45, 1},  {5, 52, 74, 1},
                       {7, 0, 18, -1}, {7, 27, 62, 1},  {8, 66, 80, -1}};
        for (const auto& s : streaks) {
            const int middle = (s.from + s.to) / 2;
            p.fillRect(QRect(s.from, s.row, middle - s.from, 1), Olive);
            p.fillRect(QRect(middle, s.row + s.drift, s.to - middle, 1), Olive);
        }
    });
}

// ---------------------------------------------------------------- waste bin, 2 x 100 x 120

constexpr int BinTop = 36;
constexpr int BinBottom = 117;

QPolygon binOutline()
{
    return QPolygon(
        {QPoint(8, BinTop), QPoint(91, BinTop), QPoint(84, BinBottom), QPoint(15, BinBottom)});
}

int binLeftAt(int y)
{
    return 8 + (y - BinTop) * 7 / (BinBottom - BinTop);
}

int binRightAt(int y)
{
    return 91 - (y - BinTop) * 7 / (BinBottom - BinTop);
}

void paintBin(QPainter& p)
{
    p.setPen(Black);
    p.setBrush(DarkGreen);
    p.drawPolygon(binOutline());
    // Olive band along the bottom.
    for (int y = 106; y < BinBottom; ++y)
        p.fillRect(QRect(binLeftAt(y) + 1, y, binRightAt(y) - binLeftAt(y) - 1, 1), Olive);
    p.setPen(Black);
    p.drawLine(binLeftAt(105), 105, binRightAt(105), 105);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(binOutline());
    // Eight ribs, bright on the lit side and olive on the shaded one.
    for (int i = 1; i <= 8; ++i) {
        const int top = 8 + i * 83 / 9;
        const int bottom = 15 + i * 69 / 9;
        p.setPen(Green);
        p.drawLine(top, BinTop + 6, bottom, 101);
        p.drawLine(top + 1, BinTop + 6, bottom + 1, 101);
        p.setPen(Olive);
        p.drawLine(top + 2, BinTop + 6, bottom + 2, 101);
    }
    // The rim, a raised band all round the top.
    p.setPen(Black);
    p.setBrush(DarkGreen);
    p.drawRect(QRect(6, BinTop, 87, 4));
    p.setPen(Green);
    p.drawLine(8, BinTop + 2, 90, BinTop + 2);
}

IndexedPicture closedBin()
{
    return flat("WASTEBOX5", 100, 120, White, [](QPainter& p) {
        paintBin(p);
        // Domed lid resting on the rim, with its knob.
        p.setPen(Black);
        p.setBrush(DarkGreen);
        p.drawChord(QRect(9, 12, 81, 44), 0, 180 * 16);
        p.drawRect(QRect(4, 31, 91, 5));
        p.setPen(Green);
        p.drawArc(QRect(16, 17, 60, 34), 95 * 16, 60 * 16);
        p.drawLine(6, 33, 93, 33);
        p.setPen(Black);
        p.setBrush(DarkGreen);
        p.drawRect(QRect(45, 7, 10, 6));
        p.drawRect(QRect(42, 4, 16, 4));
        p.setPen(Green);
        p.drawLine(44, 5, 56, 5);
    });
}

IndexedPicture openBin()
{
    return flat("WASTEBOX5", 100, 120, White, [](QPainter& p) {
        paintBin(p);
        // The bin's mouth, dark inside the rim.
        p.setPen(Black);
        p.setBrush(Black);
        p.drawRect(QRect(9, BinTop + 1, 81, 2));
        // Lid lifted and tilted back, showing its grey underside.
        p.setPen(Black);
        p.setBrush(DarkGreen);
        p.drawEllipse(QRect(8, 2, 83, 26));
        p.setBrush(Grey);
        p.drawEllipse(QRect(15, 6, 69, 18));
        p.setPen(Silver);
        p.drawArc(QRect(20, 8, 59, 13), 200 * 16, 140 * 16);
        // Short black and cyan hinge from the lid's edge down to the rim.
        p.setPen(Black);
        p.setBrush(Cyan);
        p.drawRect(QRect(44, 27, 11, 9));
        p.drawLine(44, 31, 55, 31);
        p.fillRect(QRect(49, 28, 2, 8), Black);
    });
}

// ---------------------------------------------------------------- tool-button glyphs

IndexedPicture broom()
{
    return flat("CLEANSB", 34, 34, White, [](QPainter& p) {
        // Handle with a hanging loop.
        p.setPen(Black);
        p.setBrush(DarkRed);
        p.drawRect(QRect(15, 3, 4, 10));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(14, 0, 6, 4));
        p.setPen(Red);
        p.drawLine(16, 5, 16, 11);
        // Bell-shaped head of straw, its sides swelling out towards the tips.
        QPolygon head({QPoint(13, 13), QPoint(21, 13), QPoint(22, 17), QPoint(24, 21),
                       QPoint(27, 25), QPoint(30, 28), QPoint(32, 31), QPoint(32, 32),
                       QPoint(2, 32), QPoint(2, 31), QPoint(4, 28), QPoint(7, 25), QPoint(10, 21),
                       QPoint(12, 17)});
        p.setPen(Black);
        p.setBrush(Yellow);
        p.drawPolygon(head);
        // Olive straws fanning out from the neck.
        p.setPen(Olive);
        const int ends[] = {5, 9, 13, 17, 21, 25, 29};
        for (int i = 0; i < 7; ++i)
            p.drawLine(14 + i, 21, ends[i], 31);
        // Ragged straw tips.
        for (int x = 3; x < 32; x += 2)
            p.fillRect(QRect(x, 32, 1, 1), Olive);
        // Black bindings round the neck.
        p.fillRect(QRect(12, 14, 11, 2), Black);
        p.fillRect(QRect(11, 18, 13, 2), Black);
    });
}

IndexedPicture glassware()
{
    return flat("SUBSTANCESSB", 32, 32, White, [](QPainter& p) {
        // Graduated cylinder with yellow liquid.
        p.setPen(Black);
        p.setBrush(White);
        p.drawRect(QRect(2, 4, 6, 22));
        p.fillRect(QRect(3, 13, 5, 13), Yellow);
        for (int y = 7; y < 26; y += 3)
            p.drawLine(3, y, 4, y);
        p.drawLine(1, 4, 9, 4);
        p.drawLine(1, 26, 9, 26);
        // Round flask with blue liquid, a magenta stopper and a bent tube.
        p.setBrush(White);
        p.drawEllipse(QRect(10, 13, 12, 12));
        p.fillRect(QRect(14, 7, 4, 7), White);
        p.drawLine(13, 7, 13, 13);
        p.drawLine(18, 7, 18, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawChord(QRect(11, 14, 10, 10), 200 * 16, 140 * 16);
        p.fillRect(QRect(11, 19, 11, 1), Blue);
        p.fillRect(QRect(12, 20, 9, 3), Blue);
        p.setPen(Black);
        p.setBrush(Magenta);
        p.drawRect(QRect(13, 5, 5, 2));
        p.drawLine(15, 4, 15, 1);
        p.drawLine(15, 1, 24, 1);
        p.drawLine(24, 1, 26, 4);
        p.drawLine(26, 4, 26, 10);
        // Beaker of cyan liquid.
        p.setBrush(White);
        p.drawRect(QRect(22, 11, 8, 15));
        p.fillRect(QRect(23, 17, 7, 9), Cyan);
        p.drawPoint(22, 10);
        // Small coloured bottles along the bottom.
        const QColor bottles[] = {Red, Green, Magenta, Blue, Yellow};
        for (int i = 0; i < 5; ++i) {
            const int x = 3 + i * 6;
            p.setBrush(bottles[i]);
            p.drawRect(QRect(x, 28, 4, 3));
            p.fillRect(QRect(x + 1, 27, 3, 1), Black);
        }
    });
}

IndexedPicture worksheetAndPencil()
{
    return flat("SHEETSB", 32, 32, White, [](QPainter& p) {
        // The sheet, its top right corner folded down.
        p.setPen(Black);
        p.setBrush(White);
        p.drawPolygon(
            QPolygon({QPoint(1, 1), QPoint(16, 1), QPoint(22, 7), QPoint(22, 30), QPoint(1, 30)}));
        p.setBrush(Silver);
        p.drawPolygon(QPolygon({QPoint(16, 1), QPoint(16, 7), QPoint(22, 7)}));
        // A heading, then the table of materials and what the lamp did.
        p.setPen(Navy);
        p.drawLine(4, 4, 12, 4);
        p.drawLine(4, 6, 9, 6);
        p.setPen(Grey);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(3, 9, 16, 18));
        for (int y = 13; y < 27; y += 4)
            p.drawLine(4, y, 18, y);
        p.drawLine(13, 10, 13, 26);
        p.setPen(Navy);
        const int words[] = {10, 8, 11, 7};
        for (int row = 0; row < 4; ++row)
            p.drawLine(5, 11 + 4 * row, words[row], 11 + 4 * row);
        // The pencil lies along the diagonal x + y = 36, its point at the bottom left: a pixel's
        // place across it is x + y - 36, along it x - y, both in half diagonals.
        constexpr int Point = -18, Ferrule = 13, Eraser = 18, End = 24;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const int across = x + y - 36;
                const int side = std::abs(across);
                const int along = x - y;
                if (side > 3 || along < Point + 2 * side || along > End)
                    continue;
                QColor colour;
                if (along < Point + 5 || along < Point + 2 * side + 2)
                    colour = Black; // the lead, and the edges of the sharpened wood
                else if (along < Point + 8)
                    colour = White;
                else if (side == 3 || along == Ferrule || along == End)
                    colour = Black;
                else if (along < Ferrule)
                    colour = across > 0 ? Olive : Yellow;
                else if (along < Eraser)
                    colour = across > 0 ? Grey : Silver;
                else
                    colour = across > 0 ? Purple : Magenta;
                p.fillRect(QRect(x, y, 1, 1), colour);
            }
        }
    });
}

// The two voice glyphs share one loudspeaker facing right, in the globe's cyan and navy. Both are
// drawn symmetric about the line between rows 15 and 16: in doubled coordinates
// (v = 2y + 1 - 32) every pixel centre is odd, so a rule on |v| mirrors exactly.
constexpr int VoiceMiddle = 16;

int doubledRow(int y)
{
    return 2 * y + 1 - 2 * VoiceMiddle;
}

void loudspeaker(QPainter& p)
{
    // The magnet's box behind the cone, lit from the left.
    p.setPen(Black);
    p.setBrush(Navy);
    p.drawRect(QRect(2, 11, 6, 9));
    p.fillRect(QRect(3, 12, 1, 8), Blue);
    // The cone widens by a row each way per column; drawn column by column so that its two
    // slopes mirror each other.
    for (int x = 9; x <= 15; ++x) {
        const int top = 19 - x;
        p.fillRect(QRect(x, top, 1, 2 * (VoiceMiddle - top)), Black);
        p.fillRect(QRect(x, top + 1, 1, 2 * (VoiceMiddle - top) - 2), Cyan);
    }
    // Its rim, seen edge-on.
    p.fillRect(QRect(16, 3, 2, 26), Black);
}

IndexedPicture voiceOn()
{
    return flat("VOICESB", 32, 32, White, [](QPainter& p) {
        loudspeaker(p);
        // Three sound waves, arcs round a point on the rim, the further out the taller. Each is
        // two pixels wide in every row, ending at the last pixel whose centre lies inside its
        // circle; a steady width keeps the small inner arc from breaking up. Radii in half pixels.
        constexpr int CentreX = 17;
        const struct
        {
            int radius, rows;
        } waves[] = {{11, 4}, {19, 7}, {27, 10}};
        for (const auto& wave : waves) {
            for (int y = VoiceMiddle - wave.rows; y < VoiceMiddle + wave.rows; ++y) {
                const int v = doubledRow(y);
                const auto inside = [&](int x) {
                    const int u = 2 * x + 1 - 2 * CentreX;
                    return u * u + v * v <= wave.radius * wave.radius;
                };
                int x = CentreX;
                while (inside(x + 1))
                    ++x;
                p.fillRect(QRect(x - 1, y, 2, 1), Navy);
            }
        }
    });
}

IndexedPicture voiceOff()
{
    return flat("VOICEOFFSB", 32, 32, White, [](QPainter& p) {
        loudspeaker(p);
        // A red cross where the waves would be: two diagonal bands, three pixels wide in a row,
        // in a ten-pixel square (doubled coordinates again, centred between columns 23 and 24).
        constexpr int CentreX = 24, HalfSize = 9;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const int u = 2 * x + 1 - 2 * CentreX;
                const int v = doubledRow(y);
                if (std::abs(u) > HalfSize || std::abs(v) > HalfSize)
                    continue;
                if (std::abs(u - v) <= 2 || std::abs(u + v) <= 2)
                    p.fillRect(QRect(x, y, 1, 1), Red);
            }
        }
    });
}

// ---------------------------------------------------------------- menu pictures, 16 x 16

IndexedPicture menuCircuit()
{
    return flat("CMCIRCUIT", 16, 16, White, [](QPainter& p) {
        p.setPen(Black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(1, 3, 13, 10));
        // Lamp breaks the loop at the top.
        p.fillRect(QRect(5, 1, 6, 5), White);
        p.setBrush(Yellow);
        p.drawEllipse(QRect(5, 0, 5, 5));
        p.drawLine(4, 3, 5, 3);
        p.drawLine(10, 3, 11, 3);
        // Cell breaks it at the bottom.
        p.fillRect(QRect(5, 11, 6, 4), White);
        p.setBrush(Blue);
        p.drawRect(QRect(5, 11, 5, 3));
        p.fillRect(QRect(10, 12, 1, 1), Black);
    });
}

QPolygon sheetOutline()
{
    return QPolygon({QPoint(0, 12), QPoint(10, 12), QPoint(15, 4), QPoint(5, 4)});
}

IndexedPicture menuSheet(const QString& name, const QColor& fill, const QColor& background)
{
    return flat(name, 16, 16, background, [&](QPainter& p) {
        p.setPen(Black);
        p.setBrush(fill);
        p.drawPolygon(sheetOutline());
    });
}

QPolygon rodOutline()
{
    return QPolygon({QPoint(1, 7), QPoint(2, 6), QPoint(13, 6), QPoint(14, 7), QPoint(14, 9),
                     QPoint(13, 10), QPoint(2, 10), QPoint(1, 9)});
}

IndexedPicture menuRod(const QString& name, const QColor& fill)
{
    return flat(name, 16, 16, White, [&](QPainter& p) {
        p.setPen(fill);
        p.setBrush(fill);
        p.drawPolygon(rodOutline());
    });
}

IndexedPicture menuGlass()
{
    return flat("CMGLASS", 16, 16, White, [](QPainter& p) {
        p.setPen(Black);
        p.setBrush(White);
        p.drawRect(QRect(1, 6, 13, 4));
    });
}

IndexedPicture renamed(IndexedPicture picture, const QString& name)
{
    picture.name = name;
    return picture;
}
} // namespace

IndexedPicture globe()
{
    return flat("LANGUAGESB", 32, 32, White, [](QPainter& p) {
        // The sea, with the land of two continents on it.
        const QRect ball(2, 2, 27, 27);
        p.setPen(Qt::NoPen);
        p.setBrush(Cyan);
        p.drawEllipse(ball);
        p.setBrush(Green);
        p.drawPolygon(QPolygon({QPoint(7, 6), QPoint(13, 5), QPoint(14, 9), QPoint(11, 12),
                                QPoint(12, 17), QPoint(9, 21), QPoint(7, 16), QPoint(5, 11)}));
        p.drawPolygon(QPolygon({QPoint(17, 8), QPoint(23, 7), QPoint(26, 12), QPoint(24, 15),
                                QPoint(25, 21), QPoint(20, 26), QPoint(18, 20), QPoint(16, 14)}));
        // The lines of a globe: its rim, the meridians and the parallels.
        p.setPen(Navy);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ball);
        p.drawEllipse(QRect(9, 2, 13, 27));
        p.drawLine(15, 2, 15, 29);
        p.drawLine(2, 15, 29, 15);
        p.drawLine(5, 8, 26, 8);
        p.drawLine(5, 22, 26, 22);
    });
}

std::vector<IndexedPicture> PaintFlatPictures()
{
    std::vector<IndexedPicture> pictures;
    const IndexedPicture aluminium = strip("ALUMINIUM5", Silver, true);
    pictures.push_back(aluminium);
    pictures.push_back(renamed(aluminium, "ZINC5"));
    pictures.push_back(strip("IRON5", Grey, true));
    pictures.push_back(strip("COPPER5", DarkRed, true));
    pictures.push_back(strip("CARBON5", Black, false));
    pictures.push_back(strip("GLASS5", White, true));
    pictures.push_back(paperStrip());
    pictures.push_back(woodStrip());
    pictures.push_back(SideBySide("WASTEBOX5", closedBin(), openBin()));

    pictures.push_back(broom());
    pictures.push_back(glassware());
    pictures.push_back(worksheetAndPencil());
    pictures.push_back(globe());
    pictures.push_back(voiceOn());
    pictures.push_back(voiceOff());
    pictures.push_back(menuCircuit());
    const IndexedPicture aluminiumSheet = menuSheet("CMALUMINUM", Silver, White);
    pictures.push_back(aluminiumSheet);
    pictures.push_back(renamed(aluminiumSheet, "CMZINC"));
    pictures.push_back(menuSheet("CMIRON", Grey, White));
    pictures.push_back(menuSheet("CMCOPPER", DarkRed, White));
    pictures.push_back(menuSheet("CMPAPER", White, Silver));
    pictures.push_back(menuGlass());
    pictures.push_back(menuRod("CMCARBON", Black));
    pictures.push_back(menuRod("CMWOOD", Olive));
    return pictures;
}

namespace {

/// The program icon, drawn in a 32 x 32 square whatever the painter's scale. Outlines are
/// strokes of `outline` units; painted without anti-aliasing at scale 1 they are the one-pixel
/// lines of the palette icon. Anti-aliased, a stroke is centred on its line, so strokes move half
/// a unit to cover the same pixels as the aliased pen (which draws right of and below its line).
void drawIcon(QPainter& p, qreal outline)
{
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    const auto stroked = [&](const std::function<void()>& draw) {
        p.save();
        if (smooth)
            p.translate(0.5, 0.5);
        draw();
        p.restore();
    };
    QPen pen(Black);
    if (smooth) {
        pen.setWidthF(outline);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    p.setPen(pen);
    p.setBrush(Teal);
    stroked([&] { p.drawEllipse(QRect(0, 0, 31, 31)); });
    // Lightning bolt from top right to bottom left, behind the rod.
    const QPolygon bolt({QPoint(19, 2), QPoint(28, 2), QPoint(20, 11), QPoint(25, 11),
                         QPoint(5, 29), QPoint(12, 16), QPoint(7, 16)});
    p.setBrush(Yellow);
    stroked([&] { p.drawPolygon(bolt); });
    // The striped rod in front, under its cap, on its foot.
    const QColor stripes[] = {Olive, Purple, Yellow, Grey};
    p.setBrush(Qt::NoBrush);
    stroked([&] { p.drawRect(QRect(17, 8, 5, 18)); });
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(18 + i, 9, 1, 17), stripes[i]);
    p.setBrush(DarkRed);
    stroked([&] { p.drawRect(QRect(16, 4, 7, 4)); });
    p.fillRect(QRect(17, 5, 2, 2), Red);
    p.fillRect(QRect(13, 26, 13, 2), DarkRed);
    p.fillRect(QRect(12, 28, 15, 3), Black);
    p.fillRect(QRect(14, 29, 11, 1), DarkRed);
}

} // namespace

Icon PaintIcon()
{
    // A colour outside the palette marks what the drawing leaves untouched: the see-through part.
    const QColor key(1, 2, 3);
    QImage image = canvas(32, 32, key);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        drawIcon(p, 1);
    }
    Icon icon;
    icon.transparent.reserve(32 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool seeThrough = image.pixelColor(x, y) == key;
            icon.transparent.push_back(seeThrough);
            if (seeThrough)
                image.setPixelColor(x, y, Black);
        }
    }
    icon.picture = FromFlatDrawing("MAINICON", image);
    return icon;
}

QImage PaintThemeIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal scale = size / 32.0;
    p.scale(scale, scale);
    // At least one screen pixel wide, so that small icons keep their outline.
    drawIcon(p, std::max(1.0, 1.0 / scale));
    return image;
}

} // namespace paint
