// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, on Linux: the desktop's accessibility bus says so in its status.

#include "ScreenReader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace toolkit {

void AskWhetherScreenReaderRuns(QObject* context, std::function<void(bool running)> answer)
{
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    question << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // No desktop session: no screen reader of it either.
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer(false); }, Qt::QueuedConnection);
        return;
    }
    // Asked without waiting; a bus that does not answer in time counts as no.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(question, 2000), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answer = std::move(answer)] {
                         const QDBusPendingReply<QDBusVariant> reply = *watcher;
                         watcher->deleteLater();
                         answer(!reply.isError() && reply.value().variant().toBool());
                     });
}

} // namespace toolkit
