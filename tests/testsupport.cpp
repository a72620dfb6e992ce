#include "testsupport.h"

#include "Pictures.h"
#include "TApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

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

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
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
    toolkit::InstallFontSubstitutes();
    toolkit::Services::SetApplicationTitle(QStringLiteral("Ηλεκτρική αγωγιμότητα"));
    form = new TBrenvikForm;
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        qWarning("the laboratory window was not exposed");
    settle();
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

QPoint Lab::toWindow(QPoint benchPoint) const
{
    return bench()->viewport()->mapTo(form, benchPoint);
}

QPoint Lab::at(const toolkit::TGraphicControl* object, QPoint client)
{
    return object->BoundsRect().topLeft() + client;
}

void Lab::press(Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(window(), button, Qt::NoModifier, toWindow(at));
    settle();
}

void Lab::move(QPoint to)
{
    QTest::mouseMove(window(), toWindow(to));
    settle();
}

void Lab::release(Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(window(), button, Qt::NoModifier, toWindow(at));
    settle();
}

void Lab::click(Qt::MouseButton button, QPoint at)
{
    press(button, at);
    release(button, at);
}

void Lab::doubleClick(Qt::MouseButton button, QPoint at)
{
    QTest::mouseDClick(window(), button, Qt::NoModifier, toWindow(at));
    settle();
}

void Lab::drag(Qt::MouseButton button, QPoint from, QPoint to)
{
    move(from);
    press(button, from);
    const int steps = 4;
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * step / steps);
    release(button, to);
}

void Lab::key(Qt::Key key)
{
    QTest::keyClick(window(), key);
    settle();
}

QRgb Lab::pixel(QPoint benchPoint) const
{
    return bench()->Surface().pixel(benchPoint) | 0xff000000u;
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
    const QImage& surface = lab.bench()->Surface();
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
