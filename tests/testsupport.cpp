#include "testsupport.h"

#include "Pictures.h"
#include "UMatterials5.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <qpa/qplatformbackingstore.h>

#include <algorithm>
#include <cmath>

namespace testsupport {

void RecordingSound::PlaySync(const QString& bareName)
{
    played << bareName;
    if (onPlay)
        onPlay();
}

Recorders::Recorders()
    : sound(new RecordingSound), messageBox(new RecordingMessageBox),
      errorBox(new RecordingErrorBox),
      m_sound(toolkit::Services::SetSound(std::unique_ptr<toolkit::ISoundPlayer>(sound))),
      m_messageBox(
          toolkit::Services::SetMessageBox(std::unique_ptr<toolkit::IMessageBox>(messageBox))),
      m_errorBox(toolkit::Services::SetErrorBox(std::unique_ptr<toolkit::IErrorBox>(errorBox)))
{
}

Recorders::~Recorders()
{
    toolkit::Services::SetSound(std::move(m_sound));
    toolkit::Services::SetMessageBox(std::move(m_messageBox));
    toolkit::Services::SetErrorBox(std::move(m_errorBox));
}

namespace {

// The offscreen platform warns about window features it lacks, and QTest about points outside
// the window, which the gestures reach on purpose; the warnings say nothing here.
void quietPlatformWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                (message.startsWith(QLatin1String("This plugin does not support")) ||
                 message.contains(QLatin1String("occurs outside target window"))))
                return;
            previous(type, context, message);
        });
}

} // namespace

Lab::Lab()
{
    quietPlatformWarnings();
    form = new TBrenvikForm;
    showExposed(*form, "the laboratory window was not exposed");
}

Lab::~Lab()
{
    delete form;
    settle();
}

QWindow* Lab::window() const
{
    return form->windowHandle();
}

QWidget* Lab::inputWindow() const
{
    return form;
}

QWidget* Lab::inputViewport() const
{
    return bench()->viewport();
}

QPoint Lab::at(const toolkit::TGraphicControl* object, QPoint client)
{
    return object->BoundsRect().topLeft() + client;
}

QRgb Lab::pixel(QPoint benchPoint) const
{
    return ShownBench(*bench()).pixel(benchPoint);
}

ShownBench::ShownBench(const toolkit::TScrollBox& bench)
{
    const QWidget* viewport = bench.viewport();
    QWidget* window = viewport->window();
    m_store = window->backingStore()->handle()->toImage();
    m_origin = viewport->mapTo(window, QPoint(0, 0));
    m_size = viewport->size();
    m_ratio = window->devicePixelRatioF();
}

QPoint ShownBench::device(QPoint benchPoint) const
{
    const QPoint at = m_origin + benchPoint;
    if (m_ratio == 1.0)
        return at;
    return QPoint(int(std::floor((at.x() + 0.5) * m_ratio)),
                  int(std::floor((at.y() + 0.5) * m_ratio)));
}

QRgb ShownBench::pixel(QPoint benchPoint) const
{
    return m_store.pixel(device(benchPoint)) | 0xff000000u;
}

QImage ShownBench::image(const QRect& area) const
{
    if (m_ratio == 1.0)
        return m_store.copy(area.translated(m_origin)).convertToFormat(QImage::Format_RGB32);
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            picture.setPixel(x, y, pixel(area.topLeft() + QPoint(x, y)));
    }
    return picture;
}

QImage shown(const toolkit::TScrollBox& bench)
{
    return ShownBench(bench).image();
}

QImage picture(const QString& name)
{
    return toolkit::LoadPictureResource(name).convertToFormat(QImage::Format_RGB32);
}

QImage outlineSquare()
{
    QImage square(64, 64, QImage::Format_RGB32);
    square.fill(Qt::white);
    QPainter painter(&square);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 63, 63);
    return square;
}

int mismatches(const Lab& lab, const QImage& expected, QPoint place, bool seeThrough)
{
    const ShownBench surface(*lab.bench());
    const QRgb key = expected.pixel(0, expected.height() - 1) | 0xff000000u;
    int compared = 0;
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint at = place + QPoint(x, y);
            const QRgb want = expected.pixel(x, y) | 0xff000000u;
            if (!surface.rect().contains(at) || (seeThrough && want == key))
                continue;
            ++compared;
            if ((surface.pixel(at) | 0xff000000u) != want)
                ++wrong;
        }
    }
    return compared ? wrong : -1;
}

void seat(Lab& lab, toolkit::TGraphicControl* sample, toolkit::TGraphicControl* circuit)
{
    lab.drag(Qt::RightButton, Lab::at(sample, {5, 5}), Lab::at(circuit, {200, 15}));
}

bool lightsLamp(const TMatterial* sample)
{
    const auto kind =
        std::find_if(ExpectedKinds.begin(), ExpectedKinds.end(), [sample](const auto& k) {
            return sample->Hint() == QString::fromUtf8(k.hint);
        });
    if (kind == ExpectedKinds.end())
        qFatal("a sample of a kind the tests do not know: %s", qPrintable(sample->Hint()));
    return kind->lights;
}

HiddenPictures::HiddenPictures(const QStringList& upperCaseNames)
{
    toolkit::SetHiddenPictureNames(upperCaseNames);
}

HiddenPictures::~HiddenPictures()
{
    toolkit::SetHiddenPictureNames({});
}

void whenPopupOpens(std::function<void(QWidget*)> action, int seconds)
{
    auto* poll = new QTimer;
    auto* watchdog = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, watchdog, action] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            popup = QApplication::activeModalWidget();
        if (!popup || !popup->isVisible())
            return;
        poll->stop();
        watchdog->stop();
        action(popup);
        poll->deleteLater();
        watchdog->deleteLater();
    });
    QObject::connect(watchdog, &QTimer::timeout, [poll, watchdog] {
        poll->stop();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        poll->deleteLater();
        watchdog->deleteLater();
        QFAIL("a popup or modal box did not open in time");
    });
    poll->start(10);
    watchdog->setSingleShot(true);
    watchdog->start(seconds * 1000);
}

} // namespace testsupport
