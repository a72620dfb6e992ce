// SPDX-License-Identifier: GPL-3.0-or-later
#include "UChildForm.h"

#include "Services.h"
#include "WindowPlacement.h"
#include "ui_UChildForm.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

/// How long a window manager may take to say which frame it will add, before the window is mapped.
constexpr std::chrono::milliseconds FrameAnswerWait{100};
/// How long a window manager that does not say beforehand may take to frame a new window.
constexpr int FrameWait = 300;
/// How long a window manager may take to carry out, or refuse, a move.
constexpr int MoveWait = 200;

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

TChildForm::TChildForm(QWidget* owner) : QWidget(owner), FLayout(std::make_unique<Ui::ChildForm>())
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(formAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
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
    if (isWindow())
        toolkit::CorrectWindowManagerReports();
    // An error in OnShow is reported, and the window is still centred.
    toolkit::Guarded([this] { DoShow(); });
    // Placed after OnShow and before the window is mapped, so it opens where it belongs. On
    // Wayland the compositor places windows, and a position set here would only mislead Qt.
    if (FPosition == TPosition::poScreenCenter && isWindow() && toolkit::CanPlaceWindows())
        centre();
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
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (const auto frame = toolkit::RequestFrameExtents(windowHandle(), FrameAnswerWait)) {
        // The window manager has said which frame it will add: the whole frame is centred, and
        // the window is first seen where it stays.
        const QPoint corner = frameCorner(*screen, size().grownBy(*frame));
        placeClient(corner + QPoint(frame->left(), frame->top()));
        QTimer::singleShot(MoveWait, this, &TChildForm::agreeWithServer);
        return;
    }
    move(frameCorner(*screen, frameGeometry().size()));
    // Without an answer, a frame comes only once the window is mapped; until then the frame is
    // taken to be the window itself. The real frame is known a few milliseconds later: the
    // window is then centred once more, before the pupil could have moved it.
    FAssumedFrame = frameGeometry().size();
    QTimer::singleShot(FrameWait, this, [this] {
        centreAgainForTheRealFrame();
        if (FAssumedFrame) {
            FAssumedFrame.reset();
            agreeWithServer();
        }
    });
}

QPoint TChildForm::frameCorner(const QScreen& screen, const QSize& frame) const
{
    if (FPlacement) {
        if (const auto corner = FPlacement(screen, frame))
            return *corner;
    }
    return CentredPosition(screen.geometry(), frame);
}

void TChildForm::placeClient(const QPoint& clientCorner)
{
    // move() takes the frame's corner, and Qt may or may not have heard of the frame yet.
    move(clientCorner - (geometry().topLeft() - pos()));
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
    windowHandle()->setFramePosition(frameCorner(*screen, frame.size()));
    QTimer::singleShot(MoveWait, this, &TChildForm::agreeWithServer);
}

void TChildForm::agreeWithServer()
{
    // A manager may refuse a move, or place the window elsewhere, without telling Qt; Qt would
    // then go on believing the position it asked for.
    toolkit::TellQtTheServerPosition(windowHandle());
}
