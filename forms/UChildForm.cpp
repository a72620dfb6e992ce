#include "UChildForm.h"

#include "Services.h"
#include "ui_UChildForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

/// How long a window manager may take to frame a new window.
constexpr int FrameWait = 300;

} // namespace

TChildForm::TChildForm(QWidget* owner) : QWidget(owner), FLayout(std::make_unique<Ui::ChildForm>())
{
    FEmbedded = false;
    FLayout->setupUi(this);
}

TChildForm::~TChildForm() = default;

void TChildForm::Loaded()
{
    if (FFontHeight < 0) {
        QFont characters = font();
        characters.setPixelSize(-FFontHeight);
        setFont(characters);
    }
    if (FEmbedded && FHostParent) {
        // Hosted: a borderless child that fills its host.
        setParent(FHostParent, Qt::Widget);
        setGeometry(FHostParent->rect());
        FPosition = TPosition::poDefault;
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
    if (FShown || event->spontaneous())
        return;
    FShown = true;
    // An error in OnShow is reported, and the window is still centred.
    toolkit::Guarded([this] { DoShow(); });
    // Placed after OnShow and before the window is mapped, so it opens where it belongs.
    if (FPosition == TPosition::poScreenCenter && isWindow()) {
        centre();
        // An X window manager adds its frame only once the window is mapped; until then the
        // frame is taken to be the window itself. The real frame is known a few milliseconds
        // later: the window is then centred once more, before the pupil could have moved it.
        FAssumedFrame = frameGeometry().size();
        QTimer::singleShot(FrameWait, this, [this] {
            centreAgainForTheRealFrame();
            FAssumedFrame.reset();
        });
    }
}

bool TChildForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (FAssumedFrame && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move))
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
    if (!FAssumedFrame || !window || !screen)
        return;
    const QRect frame = window->frameGeometry();
    if (frame.size() == *FAssumedFrame || !frame.contains(window->geometry()))
        return;
    FAssumedFrame.reset();
    windowHandle()->setFramePosition(CentredPosition(screen->geometry(), frame.size()));
}
