// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundsystem.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <mmsystem.h>
#else
#include <QProcess>
#endif

namespace soundsystem {

bool Reachable()
{
#ifdef Q_OS_WIN
    return ::waveOutGetNumDevs() > 0;
#else
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // A pactl that cannot be started, takes longer than three seconds, crashes or exits with a
    // code other than 0 all count as no sound.
    return pactl.waitForFinished(3000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
#endif
}

bool CanBeTakenAway()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

} // namespace soundsystem
