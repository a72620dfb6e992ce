// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, on Windows: the flag a screen reader raises for every program.

#include "ScreenReader.h"

#include <QObject>
#include <QPointer>

#include <windows.h>

namespace toolkit {

void AskWhetherScreenReaderRuns(QObject* context, std::function<void(bool running)> answer)
{
    BOOL running = FALSE;
    if (!::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0))
        running = FALSE;
    // Read at once, answered later as on Linux: the asker is never called back from inside its
    // own question.
    QMetaObject::invokeMethod(
        context,
        [context = QPointer<QObject>(context), answer = std::move(answer), running] {
            if (context)
                answer(running != FALSE);
        },
        Qt::QueuedConnection);
}

} // namespace toolkit
