// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptFonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QRegularExpression>

#include <optional>

namespace toolkit {

namespace {

/// Made for Arabic script at the sizes of menus and buttons, with Farsi's own letters (پ چ ژ گ
/// ی ک), where DejaVu Sans draws Arabic letters narrow and alike; debian/control depends on its
/// package (fonts-noto-ui-core). DejaVu Sans serves Georgian, Greek, Cyrillic and Latin well.
const QString ArabicScript = QStringLiteral("Noto Sans Arabic UI");

#ifdef Q_OS_WIN
// Segoe UI and Tahoma draw Arabic and Farsi there, and the package's fonts are not installed.
constexpr bool SystemFontsServeEveryScript = true;
#else
constexpr bool SystemFontsServeEveryScript = false;
#endif

/// "fa_IR", "fa-AF", "FA" -> "fa".
QString languagePart(const QString& language)
{
    return language.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
}

/// The desktop's own font, as the application had it before the first script font.
std::optional<QFont>& desktopFont()
{
    static std::optional<QFont> font;
    return font;
}

} // namespace

QStringList ScriptFontFamilies(const QString& language)
{
    if constexpr (SystemFontsServeEveryScript)
        return {};
    const QString code = languagePart(language);
    if (code == QLatin1String("ar") || code == QLatin1String("fa"))
        return {ArabicScript};
    return {};
}

QFont ScriptFont(const QFont& desktop, const QString& language)
{
    const QStringList script = ScriptFontFamilies(language);
    if (script.isEmpty())
        return desktop;
    QStringList families = desktop.families();
    if (families.isEmpty())
        families << desktop.family();
    QFont font = desktop;
    font.setFamilies(script + families);
    return font;
}

void UseScriptFont(QGuiApplication& application, const QString& language)
{
    std::optional<QFont>& desktop = desktopFont();
    if (!desktop)
        desktop = application.font();
    // Only a change: a font set to what it already is would stop following the desktop's.
    const QFont wanted = ScriptFont(*desktop, language);
    if (application.font() != wanted)
        application.setFont(wanted);
}

} // namespace toolkit
