// SPDX-License-Identifier: GPL-3.0-or-later
// Looks an icon up by name in the desktop's icon theme, as a menu or a dock would (through the
// freedesktop.org lookup Qt implements), and prints the sizes found, one per line.
//   XDG_DATA_DIRS=<root>/usr/share:/usr/share theme_icon <name> [theme]

#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fputs("usage: theme_icon <name> [theme]\n", stderr);
        return 2;
    }
    // The base folders a desktop searches for icon themes (XDG_DATA_DIRS); Qt's
    // headless platform would otherwise search none.
    QStringList searchPaths;
    for (const QString& folder :
         qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        searchPaths << folder + QStringLiteral("/icons");
    QIcon::setThemeSearchPaths(searchPaths);
    // No fallback: the name must be found in this very theme.
    QIcon::setThemeName(arguments.value(2, QStringLiteral("hicolor")));
    QIcon::setFallbackThemeName(QString());
    const QIcon icon = QIcon::fromTheme(arguments[1]);
    if (icon.isNull()) {
        std::fprintf(stderr, "theme_icon: no icon named %s\n", qPrintable(arguments[1]));
        return 1;
    }
    for (const QSize& size : icon.availableSizes())
        std::printf("%dx%d\n", size.width(), size.height());
    return 0;
}
