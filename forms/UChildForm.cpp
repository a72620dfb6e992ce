#include "UChildForm.h"

#include "Services.h"
#include "ui_UChildForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

TChildForm::TChildForm(QWidget* owner) : QWidget(owner), m_layout(new Ui::ChildForm)
{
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
    // An error in OnShow is reported and the window still opens where it belongs.
    toolkit::Guarded([this] { DoShow(); });
    // Placed after OnShow and before the window is mapped, so it opens where it belongs.
    if (m_position == QLatin1String("poScreenCenter") && isWindow()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(CentredPosition(screen->geometry(), frameGeometry().size()));
    }
}
