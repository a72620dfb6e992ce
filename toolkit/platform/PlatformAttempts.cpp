// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformAttempts.h"

#include "Language.h"

#include <QRegularExpression>

using toolkit::Tr;

namespace {

// Builds one text, in the program's language, that tells why no window can be shown. Note is fed
// messages one by one and collects the platform names they mention in m_tried, and those Qt could
// not find in m_missing as well. Explanation then gives one reason for each name, so it is of use
// only after the messages have come. For X and Wayland the reasons come from the environment as it
// is when Explanation runs.
QString quoted(const QByteArray& value)
{
    return QLatin1Char('"') + QString::fromLocal8Bit(value) + QLatin1Char('"');
}

QString whyNotX()
{
    // qgetenv gives an empty value both for an unset variable and for one set to nothing, so both
    // get the first text.
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty()
               ? Tr("PlatformAttempts", "X, αλλά η DISPLAY δεν έχει τιμή")
               : Tr("PlatformAttempts", "X, αλλά δεν γίνεται σύνδεση με την οθόνη %1")
                     .arg(quoted(display));
}

QString whyNotWayland()
{
    const QByteArray compositor = qgetenv("WAYLAND_DISPLAY");
    return compositor.isEmpty()
               ? Tr("PlatformAttempts", "Wayland, αλλά η WAYLAND_DISPLAY δεν έχει τιμή και "
                                        "κανένας συνθέτης δεν απαντά στο \"wayland-0\"")
               : Tr("PlatformAttempts", "Wayland, αλλά δεν γίνεται σύνδεση με τον συνθέτη %1")
                     .arg(quoted(compositor));
}

} // namespace

void PlatformAttempts::Note(const QString& message)
{
    // The first group is the verb and the second the name: Could not find the Qt platform plugin
    // "xcb" yields "find" and "xcb".
    static const QRegularExpression pluginNamed(
        QStringLiteral(R"re(Could not (load|find) the Qt platform plugin "([^"]+)")re"));
    const QRegularExpressionMatch match = pluginNamed.match(message);
    // The first message about a platform settles its case: after a "load", a later "find" for the
    // same name no longer puts it in m_missing.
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
        // A prefix test, so that variants such as "wayland-egl" get the Wayland reasons too.
        const bool wayland = platform.startsWith(QLatin1String("wayland"));
        // Asked before the environment is looked at, because the display variables explain nothing
        // when the plugin itself was not found.
        if (m_missing.contains(platform))
            reasons << (wayland ? Tr("PlatformAttempts",
                                     "Wayland, αλλά η υποστήριξη Wayland του Qt (το πακέτο "
                                     "qt6-wayland) δεν είναι εγκατεστημένη")
                                : Tr("PlatformAttempts", "\"%1\", που το Qt δεν το έχει")
                                      .arg(platform));
        else if (platform == QLatin1String("xcb"))
            reasons << whyNotX();
        else if (wayland)
            reasons << whyNotWayland();
        else
            reasons << Tr("PlatformAttempts", "\"%1\", που δεν μπόρεσε να ξεκινήσει")
                           .arg(platform);
    }
    //: Between two of the desktops tried, in "tried X ...; tried Wayland ...".
    const QString between = Tr("PlatformAttempts", "· δοκιμάστηκε ");
    // The connecting words stand only between reasons. The sentence already holds the first
    // "tried", so a single platform reads correctly without them.
    return Tr("PlatformAttempts", "δεν υπάρχει οθόνη για να φανεί το παράθυρο: δοκιμάστηκε %1. "
                                  "Το πρόγραμμα χρειάζεται γραφικό περιβάλλον: οθόνη X ή "
                                  "συνθέτη Wayland.")
        .arg(reasons.join(between));
}
