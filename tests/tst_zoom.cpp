// SPDX-License-Identifier: GPL-3.0-or-later
// The window zoomed: the pupil's gestures made at the zoomed screen's own coordinates give the
// same bench as at factor 1, and what the screen shows is the factor-1 picture in blocks, the
// focus frame, the open lid and the tool buttons' glyphs included.

#include "testsupport.h"

#include "Glyphs.h"
#include "TDragManager.h"
#include "UMatterials5.h"
#include "UWasteBoxes5.h"
#include "Zoom.h"

#include <QApplication>
#include <QBackingStore>
#include <cmath>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qwindowsysteminterface.h>

using namespace testsupport;
using namespace testsupport::landmarks;

namespace {

const QPoint aside(300, 200);
const QPoint farAside(120, 250);

/// The mouse as the window system reports it on a zoomed screen: in device pixels.
class ZoomedMouse
{
public:
    ZoomedMouse(Lab& lab, double factor) : m_lab(lab), m_factor(factor) {}

    void send(QEvent::Type type, QPoint benchPoint, Qt::MouseButton button)
    {
        if (type == QEvent::MouseButtonPress)
            m_held |= button;
        else if (type == QEvent::MouseButtonRelease)
            m_held &= ~Qt::MouseButtons(button);
        const QPoint local = m_lab.bench()->viewport()->mapTo(m_lab.form, benchPoint);
        const QPoint global = m_lab.form->mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            m_lab.window(), device(local), device(global), m_held, button, type);
        settle();
    }
    void drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        send(QEvent::MouseMove, from, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, button);
        const int steps = 4;
        for (int step = 1; step <= steps; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / steps, Qt::NoButton);
        send(QEvent::MouseButtonRelease, to, button);
    }
    void click(QPoint at)
    {
        send(QEvent::MouseMove, at, Qt::NoButton);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

private:
    QPointF device(QPoint logical) const
    {
        return QPointF(std::round(logical.x() * m_factor), std::round(logical.y() * m_factor));
    }
    Lab& m_lab;
    double m_factor;
    Qt::MouseButtons m_held;
};

/// The whole experiment: circuit, strips moved, one seated, the switch closed, one thrown away,
/// and last an iron strip held over the open bin, its frame up.
void experiment(Lab& lab, double factor)
{
    ZoomedMouse mouse(lab, factor);
    auto* circuit = lab.add<TTestCircuit>(lab.form->CMCircuit);
    auto* copper = lab.add<TCopper>(lab.form->CMCopper);
    mouse.drag(Qt::LeftButton, Lab::at(copper, {5, 5}), aside);
    mouse.drag(Qt::RightButton, Lab::at(copper, {5, 5}), Lab::at(circuit, contacts));
    mouse.click(Lab::at(circuit, rocker));
    auto* zinc = lab.add<TZinc>(lab.form->CMZinc);
    mouse.drag(Qt::LeftButton, Lab::at(zinc, {5, 5}), farAside);
    mouse.drag(Qt::RightButton, Lab::at(zinc, {5, 5}), overBox);
    auto* iron = lab.add<TIron>(lab.form->CMIron);
    mouse.drag(Qt::LeftButton, Lab::at(iron, {5, 5}), aside);
    const QPoint grab = Lab::at(iron, {5, 5});
    mouse.send(QEvent::MouseButtonPress, grab, Qt::RightButton);
    mouse.send(QEvent::MouseMove, grab + QPoint(10, 10), Qt::NoButton);
    mouse.send(QEvent::MouseMove, overBox, Qt::NoButton);
}

/// What the screen shows of @p widget, one pixel per device pixel.
QImage screenOf(const Lab& lab, const QWidget& widget)
{
    // The window's backing store: what Qt hands the screen, in device pixels.
    const QImage window = lab.form->backingStore()->handle()->toImage();
    const qreal ratio = lab.form->devicePixelRatioF();
    const QRect area(widget.mapTo(lab.form, QPoint(0, 0)), widget.size());
    const QRect device(QPoint(std::lround(area.left() * ratio), std::lround(area.top() * ratio)),
                       (QSizeF(area.size()) * ratio).toSize());
    return window.copy(device).convertToFormat(QImage::Format_RGB32);
}

/// What the screen shows of the workbench, one pixel per device pixel.
QImage screenOfBench(const Lab& lab)
{
    return screenOf(lab, *lab.bench()->viewport());
}

struct Zoomed
{
    explicit Zoomed(double factor) { toolkit::SetZoom(factor); }
    ~Zoomed() { toolkit::SetZoom(1.0); }
};

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The bench of the experiment at factor 1, as the screen shows it.
        Lab lab;
        experiment(lab, 1.0);
        QVERIFY(toolkit::TDragManager::Instance().Active());
        // The iron strip's frame is up and the bin's lid open.
        QVERIFY(lab.bench()->HasFocusFrame(lab.newest<TIron>()));
        const TWastesBox* box = lab.objects<TWastesBox>().front();
        QCOMPARE(mismatches(lab, picture("WASTEBOX5").copy(100, 0, 100, 120),
                            box->BoundsRect().topLeft()),
                 0);
        m_bench = shown(*lab.bench());
        m_screen = screenOfBench(lab);
        QCOMPARE(m_screen.size(), m_bench.size());
        QCOMPARE(m_screen, m_bench);
        toolkit::TDragManager::Instance().Cancel();
    }
    void cleanup() { QVERIFY(!toolkit::TDragManager::Instance().InProgress()); }

    void sameBenchAtScaledCoordinates_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.5") << 1.5;
    }
    void sameBenchAtScaledCoordinates()
    {
        QFETCH(double, factor);
        Zoomed zoomed(factor);
        Lab lab;
        QCOMPARE(lab.form->devicePixelRatioF(), factor);
        // Logical geometry stays: the client area and the menu's place.
        QCOMPARE(lab.form->size(), QSize(576, 343));
        QCOMPARE(lab.form->MenuClientPoint(), QPoint(38, 39));
        experiment(lab, factor);
        QVERIFY(toolkit::TDragManager::Instance().Active());
        QCOMPARE(lab.objects<TTestCircuit>().front()->Sample(), lab.newest<TCopper>());
        QVERIFY(lab.newest<TZinc>() == nullptr);
        QCOMPARE(shown(*lab.bench()), m_bench);

        // No smoothing: every screen pixel is the bench pixel it lies on.
        const QImage screen = screenOfBench(lab);
        QCOMPARE(screen.size(), (QSizeF(m_bench.size()) * factor).toSize());
        int smoothed = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                // A screen pixel that straddles two bench pixels may take either of them.
                const auto cells = [factor](int device) {
                    const double centre = (device + 0.5) / factor;
                    return std::pair(int(std::floor(centre - 0.34)),
                                     int(std::floor(centre + 0.34)));
                };
                const auto [left, right] = cells(x);
                const auto [top, bottom] = cells(y);
                bool found = false;
                for (const QPoint cell : {QPoint(left, top), QPoint(right, top),
                                          QPoint(left, bottom), QPoint(right, bottom)}) {
                    found = found || (m_bench.rect().contains(cell) &&
                                      screen.pixel(x, y) == m_bench.pixel(cell));
                }
                smoothed += found ? 0 : 1;
            }
        }
        QCOMPARE(smoothed, 0);
        toolkit::TDragManager::Instance().Cancel();
    }

    void screenIsExactBlocksAtTwo()
    {
        Zoomed zoomed(2.0);
        Lab lab;
        experiment(lab, 2.0);
        const QImage screen = screenOfBench(lab);
        QCOMPARE(screen.size(), m_screen.size() * 2);
        int wrong = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x)
                wrong += screen.pixel(x, y) != m_screen.pixel(x / 2, y / 2) ? 1 : 0;
        }
        QCOMPARE(wrong, 0);
        toolkit::TDragManager::Instance().Cancel();
    }

    /// The tool buttons' glyphs are as sharp as the bench: each glyph pixel an exact block.
    void glyphsAreExactBlocks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("factor");
        for (const QString& button : {QStringLiteral("CleanSB"), QStringLiteral("SubstancesSB")}) {
            for (int factor : {1, 2, 3})
                QTest::addRow("%s at %d", qPrintable(button), factor) << button << factor;
        }
    }
    void glyphsAreExactBlocks()
    {
        QFETCH(QString, button);
        QFETCH(int, factor);
        Zoomed zoomed(factor);
        Lab lab;
        auto* shownButton = lab.form->findChild<toolkit::TSpeedButton*>(button);
        QVERIFY(shownButton);
        const QImage glyph = toolkit::GlyphPixmap(button).toImage();
        const QImage screen = screenOf(lab, *shownButton);
        QCOMPARE(screen.size(), shownButton->size() * factor);
        // Centred on the button, as at factor 1.
        const QPoint place((shownButton->width() - glyph.width()) / 2,
                           (shownButton->height() - glyph.height()) / 2);
        // The see-through pixels show the face of the panel the flat button lies on, read on the
        // panel below the buttons.
        const QRgb face = screenOf(lab, *lab.form->ScrollBoxPanel).pixel(QPoint(18, 100) * factor);
        int wrong = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const QRgb own = glyph.pixel(x, y);
                const QRgb expected = qAlpha(own) == 255 ? own : face;
                QVERIFY(qAlpha(own) == 255 || qAlpha(own) == 0);
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) {
                        const QPoint device = (place + QPoint(x, y)) * factor + QPoint(dx, dy);
                        wrong += screen.pixel(device) != (expected | 0xff000000u) ? 1 : 0;
                    }
                }
            }
        }
        QCOMPARE(wrong, 0);
    }

    void fitFactor_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("factor");
        QTest::newRow("1024 x 768: by the width") << QSize(1024, 768) << 1.76;
        QTest::newRow("1920 x 1040: by the height") << QSize(1920, 1040) << 2.93;
        QTest::newRow("3840 x 2160: at most 4") << QSize(3840, 2160) << 4.0;
        QTest::newRow("500 x 300: never below 1") << QSize(500, 300) << 1.0;
    }
    void fitFactor()
    {
        QFETCH(QSize, available);
        QFETCH(double, factor);
        QCOMPARE(toolkit::FitZoom(available, QSize(576, 343), QSize(8, 34)), factor);
    }

private:
    QImage m_bench;
    QImage m_screen;
};

int main(int argc, char* argv[])
{
    // Offscreen, the screen is made large enough for the window at factor 2, as a board is.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        // Qt splits the platform's options at colons: a Windows path goes without its drive,
        // on the current one.
        QByteArray config = BRENVIK_SOURCE_DIR "/tests/offscreen-board.json";
        if (config.size() > 1 && config[1] == ':')
            config.remove(0, 2);
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    }
    QApplication application(argc, argv);
    TestZoom test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_zoom.moc"
