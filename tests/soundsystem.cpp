// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundsystem.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <mmsystem.h>
#elif !defined(Q_OS_WASM)
#include <QProcess>
#endif

namespace soundsystem {

bool Reachable()
{
#if defined(Q_OS_WIN)
    return ::waveOutGetNumDevs() > 0;
#elif defined(Q_OS_WASM)
    // A page's sound is the browser's, which its suites do not hear.
    return false;
#else
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(3000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
#endif
}

bool CanBeTakenAway()
{
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    return false;
#else
    return true;
#endif
}

} // namespace soundsystem
