// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircuitPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace paint {

namespace {
// Where the parts sit in the circuit picture; the program draws the lamp and switch there.
constexpr QPoint LampAt{129, 77};
constexpr QSize LampSize{90, 107};
constexpr QPoint SwitchAt{284, 63};
constexpr QSize SwitchSize{94, 74};
constexpr QSize CircuitSize{384, 184};

// Wires are two pixels thick; the top ones cover rows 7-8, the lower ones rows 159-160.
constexpr double TopWireY = 7;
constexpr double LowWireY = 159;
// Columns where the switch's wire ends meet the black wires below it.
constexpr double SwitchLeftWireX = 309;
constexpr double SwitchRightWireX = 359;

const QColor Wire(0, 0, 0);

void wireH(QPainter& p, double x0, double x1, double y)
{
    p.fillRect(QRectF(x0, y, x1 - x0, 2), Wire);
}

void wireV(QPainter& p, double x, double y0, double y1)
{
    p.fillRect(QRectF(x, y0, 2, y1 - y0), Wire);
}

QColor scaled(const QColor& c, double factor)
{
    auto channel = [factor](int v) { return std::clamp(int(std::lround(v * factor)), 0, 255); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

// A horizontal metal sheen: dark at the edges, bright a little left of the middle.
QLinearGradient metalAcross(double x0, double x1, const QColor& base)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, scaled(base, 0.55));
    g.setColorAt(0.35, scaled(base, 1.25));
    g.setColorAt(0.6, base);
    g.setColorAt(1.0, scaled(base, 0.5));
    return g;
}

// ---------------------------------------------------------------- battery

void paintSnap(QPainter& p, double centreX, bool hexagonal)
{
    const QColor metal(176, 176, 184);
    const QRectF stem(centreX - 6.5, 49, 13, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(metalAcross(stem.left(), stem.right(), metal));
    if (hexagonal) {
        QPolygonF nut;
        nut << QPointF(centreX - 7, 51) << QPointF(centreX - 4, 48.5) << QPointF(centreX + 4, 48.5)
            << QPointF(centreX + 7, 51) << QPointF(centreX + 7, 58) << QPointF(centreX - 7, 58);
        p.drawPolygon(nut);
        p.setBrush(QColor(60, 60, 66));
        p.drawEllipse(QRectF(centreX - 3.5, 49.2, 7, 2.6));
    } else {
        p.drawRect(stem);
        p.setBrush(QColor(222, 222, 230));
        p.drawEllipse(QRectF(centreX - 6.5, 47.8, 13, 3.4));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 70, 76), 0.6));
    p.drawLine(QPointF(centreX - 6.5, 57.7), QPointF(centreX + 6.5, 57.7));
}

void paintBattery(QPainter& p)
{
    const QRectF body(2, 57, 77, 124);
    QPainterPath outline;
    outline.addRoundedRect(body, 4, 4);

    p.save();
    p.setClipPath(outline);
    auto band = [&](double top, double bottom, const QColor& light, const QColor& dark) {
        QLinearGradient g(body.left(), 0, body.right(), 0);
        g.setColorAt(0.0, dark);
        g.setColorAt(0.25, light);
        g.setColorAt(0.55, scaled(light, 0.85));
        g.setColorAt(1.0, dark);
        p.fillRect(QRectF(body.left(), top, body.width(), bottom - top), g);
    };
    band(57, 76, QColor(92, 92, 98), QColor(36, 36, 40));
    band(76, 121, QColor(255, 150, 40), QColor(196, 84, 10));
    band(121, 181, QColor(58, 58, 60), QColor(8, 8, 8));

    // Seams between the bands and a soft shine down the left third.
    p.fillRect(QRectF(body.left(), 75.5, body.width(), 1), QColor(200, 200, 200));
    p.fillRect(QRectF(body.left(), 120.5, body.width(), 1), QColor(120, 60, 10));
    QLinearGradient shine(10, 0, 28, 0);
    shine.setColorAt(0.0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, 60));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(10, 57, 18, 124), shine);

    // The plus sign on the orange band.
    p.fillRect(QRectF(28, 95, 24, 6), QColor(10, 10, 10));
    p.fillRect(QRectF(37, 86, 6, 24), QColor(10, 10, 10));
    // A few pale label lines on the black half.
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(14, 140 + i * 7, 52 - i * 12, 1.5), QColor(150, 150, 150));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    paintSnap(p, 19, false);
    paintSnap(p, 62, true);
}

// ---------------------------------------------------------------- contacts

void paintContact(QPainter& p, double centreX, bool cutRight)
{
    const double centreY = 8;
    const double r = 6;
    QPainterPath disc;
    disc.addEllipse(QPointF(centreX, centreY), r, r);
    QPainterPath quarter;
    quarter.addRect(cutRight ? QRectF(centreX, centreY - r, r, r)
                             : QRectF(centreX - r, centreY - r, r, r));
    QRadialGradient g(QPointF(centreX - 2, centreY + 1), 6);
    g.setColorAt(0.0, QColor(84, 84, 72));
    g.setColorAt(0.45, QColor(24, 24, 20));
    g.setColorAt(1.0, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(disc.subtracted(quarter));
}

// ---------------------------------------------------------------- lamp

void paintScrewHead(QPainter& p, QPointF centre, double r)
{
    QRadialGradient g(centre - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0.0, QColor(240, 240, 236));
    g.setColorAt(0.6, QColor(170, 168, 160));
    g.setColorAt(1.0, QColor(90, 88, 84));
    p.setPen(QPen(QColor(60, 58, 54), 0.5));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(QColor(50, 48, 44), 0.9));
    p.drawLine(centre + QPointF(-r * 0.7, r * 0.3), centre + QPointF(r * 0.7, -r * 0.3));
}

void paintLamp(QPainter& p, bool lit)
{
    const double light = lit ? 1.18 : 1.0;
    const QColor khaki = scaled(QColor(190, 172, 118), light);

    // Wire stubs that meet the circuit's lower wires at both edges of the picture.
    wireH(p, 0, 8, 82);
    wireH(p, 82, 90, 82);

    // Side lugs carrying the screw terminals.
    p.setPen(QPen(scaled(khaki, 0.45), 0.6));
    p.setBrush(metalAcross(1, 89, scaled(khaki, 0.9)));
    p.drawRoundedRect(QRectF(1.5, 77, 12, 12), 2, 2);
    p.drawRoundedRect(QRectF(76.5, 77, 12, 12), 2, 2);

    // The round holder: a short cylinder seen slightly from above.
    QPainterPath cylinder;
    cylinder.moveTo(7, 64);
    cylinder.lineTo(7, 96);
    cylinder.arcTo(QRectF(7, 88, 76, 16), 180, 180);
    cylinder.lineTo(83, 64);
    cylinder.closeSubpath();
    QLinearGradient side(7, 0, 83, 0);
    side.setColorAt(0.0, scaled(khaki, 0.55));
    side.setColorAt(0.3, scaled(khaki, 1.12));
    side.setColorAt(0.7, khaki);
    side.setColorAt(1.0, scaled(khaki, 0.5));
    p.setPen(QPen(scaled(khaki, 0.4), 0.7));
    p.setBrush(side);
    p.drawPath(cylinder);
    QLinearGradient top(0, 56, 0, 72);
    top.setColorAt(0.0, scaled(khaki, 1.2));
    top.setColorAt(1.0, scaled(khaki, 0.95));
    p.setBrush(top);
    p.drawEllipse(QRectF(7, 56, 76, 16));

    paintScrewHead(p, QPointF(7.5, 83), 4);
    paintScrewHead(p, QPointF(82.5, 83), 4);

    // The socket collar on top of the holder.
    QPainterPath collar;
    collar.moveTo(30, 52);
    collar.lineTo(30, 63);
    collar.arcTo(QRectF(30, 59, 30, 8), 180, 180);
    collar.lineTo(60, 52);
    collar.closeSubpath();
    QLinearGradient collarSide(30, 0, 60, 0);
    collarSide.setColorAt(0.0, scaled(khaki, 0.55));
    collarSide.setColorAt(0.35, scaled(khaki, 1.15));
    collarSide.setColorAt(1.0, scaled(khaki, 0.5));
    p.setBrush(collarSide);
    p.drawPath(collar);
    p.setBrush(scaled(khaki, 0.7));
    p.drawEllipse(QRectF(30, 48.5, 30, 7));

    // The bulb's screw base, with its thread.
    const QRectF thread(36, 40, 18, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(metalAcross(thread.left(), thread.right(), QColor(180, 176, 166)));
    p.drawRect(thread);
    p.setPen(QPen(QColor(96, 92, 84), 0.7));
    for (double y = 42; y < 51; y += 2.5)
        p.drawLine(QPointF(36, y), QPointF(54, y - 1));

    // The glass: a sphere narrowing into a neck.
    const QPointF centre(45, 22);
    const double r = 19;
    QPainterPath glass;
    glass.addEllipse(centre, r, r);
    QPainterPath neck;
    neck.moveTo(33, 34);
    neck.cubicTo(36, 38, 37, 39, 37, 41);
    neck.lineTo(53, 41);
    neck.cubicTo(53, 39, 54, 38, 57, 34);
    neck.closeSubpath();
    glass = glass.united(neck);

    QRadialGradient fill(lit ? centre : centre + QPointF(-4, -5), r * 1.25);
    if (lit) {
        fill.setColorAt(0.0, QColor(255, 255, 250));
        fill.setColorAt(0.25, QColor(255, 252, 170));
        fill.setColorAt(0.6, QColor(255, 236, 80));
        fill.setColorAt(1.0, QColor(240, 190, 20));
    } else {
        fill.setColorAt(0.0, QColor(252, 253, 255));
        fill.setColorAt(0.6, QColor(226, 232, 240));
        fill.setColorAt(1.0, QColor(176, 188, 204));
    }
    p.setPen(QPen(lit ? QColor(214, 160, 20) : QColor(120, 130, 148), 0.8));
    p.setBrush(fill);
    p.drawPath(glass);

    // Lead-in wires and the coiled filament.
    const QColor filament = lit ? QColor(255, 170, 40) : QColor(70, 66, 60);
    const QColor lead = lit ? QColor(200, 140, 20) : QColor(110, 104, 96);
    p.setPen(QPen(lead, 0.8));
    p.drawLine(QPointF(42, 40), QPointF(38.5, 22));
    p.drawLine(QPointF(48, 40), QPointF(51.5, 22));
    p.setPen(QPen(filament, lit ? 1.3 : 1.0));
    QPainterPath coil;
    coil.moveTo(38.5, 22);
    for (int i = 0; i < 6; ++i)
        coil.lineTo(40.5 + i * 2.2, i % 2 == 0 ? 19.5 : 23.5);
    coil.lineTo(51.5, 22);
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);

    // A highlight on the glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 200 : 230));
    p.drawEllipse(QRectF(31, 10, 7, 11));

    if (lit) {
        // The halo: rings of yellow dots around the glowing bulb, kept off the holder.
        const QColor dot(255, 255, 0);
        p.setBrush(dot);
        const int counts[] = {18, 22, 28, 34};
        for (int ring = 0; ring < 4; ++ring) {
            const double radius = 23.5 + ring * 5.2;
            for (int i = 0; i < counts[ring]; ++i) {
                const double angle = 2 * std::numbers::pi * (i + 0.5 * (ring % 2)) / counts[ring];
                const QPointF at =
                    centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
                const bool onNeck = at.y() > 36 && std::abs(at.x() - centre.x()) < 16;
                if (at.y() > 47 || at.x() < 2 || at.x() > 88 || at.y() < 1 || onNeck)
                    continue;
                const double size = 1.5 - ring * 0.15;
                p.drawEllipse(at, size, size);
            }
        }
    }
}

// ---------------------------------------------------------------- switch

void paintSwitch(QPainter& p, bool closed)
{
    const QColor khaki(186, 168, 112);
    const QColor yellow(255, 255, 0);

    // Body: front face with its top face in perspective.
    QPolygonF topFace;
    topFace << QPointF(8, 32) << QPointF(14, 20) << QPointF(80, 20) << QPointF(86, 32);
    QLinearGradient topShade(0, 20, 0, 32);
    topShade.setColorAt(0.0, scaled(khaki, 1.2));
    topShade.setColorAt(1.0, scaled(khaki, 1.02));
    p.setPen(QPen(scaled(khaki, 0.45), 0.7));
    p.setBrush(topShade);
    p.drawPolygon(topFace);

    const QRectF front(8, 32, 78, 40);
    QLinearGradient frontShade(0, front.top(), 0, front.bottom());
    frontShade.setColorAt(0.0, scaled(khaki, 0.9));
    frontShade.setColorAt(1.0, scaled(khaki, 0.58));
    p.setBrush(frontShade);
    p.drawRect(front);
    QLinearGradient edgeShade(front.left(), 0, front.right(), 0);
    edgeShade.setColorAt(0.0, QColor(0, 0, 0, 50));
    edgeShade.setColorAt(0.12, QColor(0, 0, 0, 0));
    edgeShade.setColorAt(0.88, QColor(0, 0, 0, 0));
    edgeShade.setColorAt(1.0, QColor(0, 0, 0, 60));
    p.fillRect(front, edgeShade);

    // A darker plinth along the foot of the body.
    p.fillRect(QRectF(8.5, 67, 77, 4.5), scaled(khaki, 0.45));

    // Terminals, blade and wire ends, drawn on the front in thin yellow lines, each with a faint
    // shadow so that they stand out from the khaki.
    const QPointF lower(26, 58);
    const QPointF upper(64, 43);
    const double leftWire = SwitchLeftWireX - SwitchAt.x() + 1;
    const double rightWire = SwitchRightWireX - SwitchAt.x() + 1;
    const QPointF bladeEnd = closed ? upper + QPointF(-2.6, 1.2) : QPointF(43, 36);
    const double bladeLength = std::hypot(bladeEnd.x() - lower.x(), bladeEnd.y() - lower.y());
    const QPointF bladeStart = lower + (bladeEnd - lower) * (3.5 / bladeLength);
    auto drawLines = [&](const QColor& colour, QPointF offset) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 1.6));
        p.drawLine(QPointF(leftWire, lower.y() + 3.5) + offset, QPointF(leftWire, 74) + offset);
        p.drawLine(upper + QPointF(3.5, 0) + offset, QPointF(rightWire, upper.y()) + offset);
        p.drawLine(QPointF(rightWire, upper.y()) + offset, QPointF(rightWire, 74) + offset);
        p.drawEllipse(lower + offset, 3.5, 3.5);
        p.drawEllipse(upper + offset, 3.5, 3.5);
        p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bladeStart + offset, bladeEnd + offset);
    };
    drawLines(scaled(khaki, 0.35), QPointF(0.8, 0.8));
    drawLines(yellow, QPointF(0, 0));

    // The rocker sits in a housing on top and is pressed down at its left end when open.
    const double tilt = closed ? 13 : -13;
    // Shadow of the raised half on the top face.
    QPolygonF shadow;
    if (closed)
        shadow << QPointF(47, 24) << QPointF(12, 24) << QPointF(10, 30) << QPointF(47, 30);
    else
        shadow << QPointF(47, 24) << QPointF(82, 24) << QPointF(84, 30) << QPointF(47, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0, 70));
    p.drawPolygon(shadow);
    p.setPen(QPen(scaled(khaki, 0.45), 0.7));
    p.setBrush(metalAcross(33, 61, scaled(khaki, 0.85)));
    p.drawRoundedRect(QRectF(33, 15, 28, 12), 3, 3);

    p.save();
    p.translate(47, 18);
    p.rotate(tilt);
    const QRectF paddle(-44, -6, 88, 11);
    QLinearGradient paddleShade(0, paddle.top(), 0, paddle.bottom());
    paddleShade.setColorAt(0.0, scaled(khaki, 1.32));
    paddleShade.setColorAt(0.35, scaled(khaki, 1.1));
    paddleShade.setColorAt(0.7, scaled(khaki, 0.8));
    paddleShade.setColorAt(1.0, scaled(khaki, 0.5));
    p.setPen(QPen(scaled(khaki, 0.35), 0.8));
    p.setBrush(paddleShade);
    p.drawRoundedRect(paddle, 4, 4);
    // Grip ridges on the end that stands up, where a finger presses next.
    p.setPen(QPen(scaled(khaki, 0.6), 0.8));
    const double ridgeSide = closed ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
        const double x = ridgeSide * (28 + i * 3.8);
        p.drawLine(QPointF(x, -4.5), QPointF(x, 1.5));
    }
    p.restore();
}

// ---------------------------------------------------------------- whole circuit

void paintCircuitBase(QPainter& p)
{
    paintBattery(p);
    paintContact(p, 160, true);
    paintContact(p, 240, false);

    // Battery's left terminal, up and along the top to the left contact.
    wireV(p, 18, TopWireY, 49);
    wireH(p, 18, 155, TopWireY);
    // Right contact, along the top, down the right edge and into the switch.
    wireH(p, 245, 382, TopWireY);
    wireV(p, 380, TopWireY, 152);
    wireH(p, SwitchRightWireX, 382, 150);
    wireV(p, SwitchRightWireX, SwitchAt.y() + SwitchSize.height() - 2, 152);
    // Switch to the lamp holder's right terminal.
    wireV(p, SwitchLeftWireX, SwitchAt.y() + SwitchSize.height() - 2, LowWireY + 2);
    wireH(p, LampAt.x() + LampSize.width() - 2, SwitchLeftWireX + 2, LowWireY);
    // Lamp holder's left terminal back to the battery's right terminal.
    wireH(p, 96, LampAt.x() + 2, LowWireY);
    wireV(p, 96, 35, LowWireY + 2);
    wireH(p, 61, 98, 35);
    wireV(p, 61, 35, 49);
}

IndexedPicture paintPhoto(const QString& name, QSize size,
                          const std::function<void(QPainter&)>& painter)
{
    return DitherToPhotoPalette(name, PaintSupersampled(size.width(), size.height(), painter));
}
} // namespace

CircuitPictures PaintCircuitPictures()
{
    CircuitPictures pictures;
    pictures.lampOff = paintPhoto("LAMBOFF5", LampSize, [](QPainter& p) { paintLamp(p, false); });
    pictures.lampOn = paintPhoto("LAMBON5", LampSize, [](QPainter& p) { paintLamp(p, true); });
    pictures.switchOff =
        paintPhoto("SWITCHOFF5", SwitchSize, [](QPainter& p) { paintSwitch(p, false); });
    pictures.switchOn =
        paintPhoto("SWITCHON5", SwitchSize, [](QPainter& p) { paintSwitch(p, true); });
    pictures.circuit = paintPhoto("TESTCIRCUIT5", CircuitSize, paintCircuitBase);
    // The base picture shows exactly what the program draws over it in the rest state.
    Paste(pictures.circuit, pictures.lampOff, LampAt.x(), LampAt.y());
    Paste(pictures.circuit, pictures.switchOff, SwitchAt.x(), SwitchAt.y());
    return pictures;
}

} // namespace paint
