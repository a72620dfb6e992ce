#include "UChildForm.h"

#include "Services.h"
#include "ui_UChildForm.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

/// How long a window manager may take to frame a new window.
constexpr int FrameWait = 300;

/// A screen reader takes a form that is a window of its own for a window (a frame, with its
/// caption as title), not for a nameless part of one.
QAccessibleInterface* formAccessible(const QString& className, QObject* object)
{
    auto* form = qobject_cast<TChildForm*>(object);
    if (className != QLatin1String("TChildForm") || !form || !form->isWindow())
        return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}

} // namespace

TChildForm::TChildForm(QWidget* owner) : QWidget(owner), m_layout(new Ui::ChildForm)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(formAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    FEmbedded = false;
    m_layout->setupUi(this);
}

TChildForm::~TChildForm()
{
    delete m_layout;
}

void TChildForm::Loaded()
{
    if (m_fontHeight < 0) {
        QFont characters = font();
        characters.setPixelSize(-m_fontHeight);
        setFont(characters);
    }
    if (FEmbedded && FHostParent) {
        // Hosted: a borderless child that fills its host.
        setParent(FHostParent, Qt::Widget);
        setGeometry(FHostParent->rect());
        m_position = QStringLiteral("poDefault");
    }
}

QPoint TChildForm::CentredPosition(const QRect& screen, const QSize& frame)
{
    const int left = std::max(0, (screen.width() - frame.width()) / 2);
    const int top = std::max(0, (screen.height() - frame.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

void TChildForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    // An error in OnShow is reported, and the window is still centred.
    toolkit::Guarded([this] { DoShow(); });
    // Placed after OnShow and before the window is mapped, so it opens where it belongs.
    if (m_position == QLatin1String("poScreenCenter") && isWindow()) {
        centre();
        // An X window manager adds its frame only once the window is mapped; until then the
        // frame is taken to be the window itself. The real frame is known a few milliseconds
        // later: the window is then centred once more, before the pupil could have moved it.
        m_assumedFrame = frameGeometry().size();
        QTimer::singleShot(FrameWait, this, [this] {
            centreAgainForTheRealFrame();
            m_assumedFrame.reset();
        });
    }
}

bool TChildForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (m_assumedFrame &&
        (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move))
        centreAgainForTheRealFrame();
    return handled;
}

void TChildForm::centre()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CentredPosition(screen->geometry(), frameGeometry().size()));
}

void TChildForm::centreAgainForTheRealFrame()
{
    // The widget's own idea of its frame lags behind the window system's, so the window is asked.
    // While the manager reparents it, the frame reported can be a passing 1 x 1; only a frame
    // around the whole window is the real one.
    const QWindow* window = windowHandle();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!m_assumedFrame || !window || !screen)
        return;
    const QRect frame = window->frameGeometry();
    if (frame.size() == *m_assumedFrame || !frame.contains(window->geometry()))
        return;
    m_assumedFrame.reset();
    windowHandle()->setFramePosition(CentredPosition(screen->geometry(), frame.size()));
}
