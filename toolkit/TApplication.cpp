/*
 * Runs the Qt application around a set of adopted forms. Initialize prepares font substitutes,
 * accessibility and the window icon; forms come in through adopt, and Run shows the first of them
 * and enters the event loop. Exceptions that escape an event handler are caught in notify, so they
 * do not unwind through that loop.
 */
#include "TApplication.h"

#include "IconFile.h"
#include "Pictures.h"
#include "Services.h"
#include "TAccessible.h"

#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace toolkit {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication::~TApplication()
{
    // Cleared here, while the other members and the QApplication base still exist.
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
    // Without a readable icon file the window icon is left as it is.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QIcon icon;
    for (const QImage& image : DecodePaletteIcon(file.readAll()))
        icon.addPixmap(QPixmap::fromImage(image));
    // When no image could be decoded, the path is handed to Qt's own icon loading instead.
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
    m_mainForm->show();
    exec();
    return 0;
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
