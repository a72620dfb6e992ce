// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "IconFile.h"
#include "Pictures.h"
#include "Services.h"
#include "TAccessible.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif
#include <QWindow>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace toolkit {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt's pixmap cache ages its entries on a timer that wakes the program every 10 to 30
    // seconds for as long as anything is cached (the window icon's pixmaps from the start on),
    // and holds the pixmaps besides. The program draws little and seldom; it draws them afresh.
    QPixmapCache::setCacheLimit(0);
    // Qt converts a large picture on the shared pool's threads, which retire 30 seconds after
    // their last job, waking the program long after the pupil's action. Kept, they only sleep.
#if QT_CONFIG(thread)
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
#endif
#ifdef Q_OS_WASM
    // A window asked for its native handle (the sheet's, for its frame) would make its
    // laboratory's panel and bench native too, and a page draws each native child as a framed
    // window of its own.
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
#endif
}

TApplication::~TApplication()
{
    m_forms.clear();
}

void InstallFontSubstitutes()
{
    // "MS Sans Serif" is not on a Debian desktop; DejaVu Sans has every Greek glyph.
    const QStringList substitutes{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("FreeSans"), QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
}

void TApplication::Initialize()
{
    InstallFontSubstitutes();
    InstallAccessibility();
    const QString iconPath =
        PictureResourcePath(QStringLiteral("MainIcon"), QStringLiteral(".ico"));
    QFile file(iconPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QIcon icon;
    for (const QImage& image : DecodePaletteIcon(file.readAll()))
        icon.addPixmap(QPixmap::fromImage(image));
    setWindowIcon(icon.isNull() ? QIcon(iconPath) : icon);
}

void TApplication::SetTitle(const QString& title)
{
    Services::SetApplicationTitle(title);
    setApplicationDisplayName(title);
}

QString TApplication::Title() const
{
    return Services::ApplicationTitle();
}

void TApplication::adopt(QWidget* form)
{
    m_forms.emplace_back(form);
    if (!m_mainForm)
        m_mainForm = form;
}

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
#ifdef Q_OS_WASM
    // The page is the laboratory's screen: it fills it, laid out at that size before it is shown
    // (the bin takes its corner then). The loop hands the page back to the browser and never
    // returns; what it made lives on in the page.
    if (const QScreen* screen = m_mainForm->screen())
        m_mainForm->setGeometry(screen->geometry());
    m_mainForm->showFullScreen();
#else
    m_mainForm->show();
#endif
    returnStartupMemoryOnceShown();
    return exec();
}

void TApplication::returnStartupMemoryOnceShown()
{
#ifdef __GLIBC__
    // Start-up decodes pictures and builds the window through short-lived buffers whose pages the
    // heap keeps, and on a lab server every copy pays for them. Once the window is on the screen
    // and the loop is about to wait, they go back to the system, once.
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, connection] {
            const QWindow* window = m_mainForm ? m_mainForm->windowHandle() : nullptr;
            if (window && !window->isExposed())
                return;
            disconnect(*connection);
            malloc_trim(0);
        });
#endif
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace toolkit
