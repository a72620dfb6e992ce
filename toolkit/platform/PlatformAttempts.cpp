// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformAttempts.h"

#include <QRegularExpression>

namespace {

QString quoted(const QByteArray& value)
{
    return QLatin1Char('"') + QString::fromLocal8Bit(value) + QLatin1Char('"');
}

QString whyNotX()
{
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty()
               ? QStringLiteral("X, but DISPLAY is not set")
               : QStringLiteral("X, but cannot connect to display ") + quoted(display);
}

QString whyNotWayland()
{
    const QByteArray compositor = qgetenv("WAYLAND_DISPLAY");
    return compositor.isEmpty()
               ? QStringLiteral("Wayland, but WAYLAND_DISPLAY is not set and no compositor "
                                "answers at \"wayland-0\"")
               : QStringLiteral("Wayland, but cannot connect to the compositor ") +
                     quoted(compositor);
}

} // namespace

void PlatformAttempts::Note(const QString& message)
{
    static const QRegularExpression pluginNamed(
        QStringLiteral(R"re(Could not (load|find) the Qt platform plugin "([^"]+)")re"));
    const QRegularExpressionMatch match = pluginNamed.match(message);
    if (!match.hasMatch() || m_tried.contains(match.captured(2)))
        return;
    m_tried << match.captured(2);
    if (match.captured(1) == QLatin1String("find"))
        m_missing << match.captured(2);
}

QString PlatformAttempts::Explanation() const
{
    // Should Qt's messages ever change, both desktops are described as the environment has them.
    const QStringList tried =
        m_tried.isEmpty() ? QStringList{QStringLiteral("xcb"), QStringLiteral("wayland")} : m_tried;
    QStringList reasons;
    for (const QString& platform : tried) {
        const bool wayland = platform.startsWith(QLatin1String("wayland"));
        if (m_missing.contains(platform))
            reasons << (wayland ? QStringLiteral("Wayland, but Qt's Wayland support (the package "
                                                 "qt6-wayland) is not installed")
                                : QStringLiteral("\"%1\", which Qt does not have").arg(platform));
        else if (platform == QLatin1String("xcb"))
            reasons << whyNotX();
        else if (wayland)
            reasons << whyNotWayland();
        else
            reasons << QStringLiteral("\"%1\", which could not start").arg(platform);
    }
    return QStringLiteral("no display to show the window on: tried ") +
           reasons.join(QStringLiteral("; tried ")) +
           QStringLiteral(". The program needs a graphical desktop: an X display or a Wayland "
                          "compositor.");
}
