// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, in the browser: a page is never told, so the answer is no, and
// the voice starts as asked.

#include "ScreenReader.h"

#include <QObject>

namespace toolkit {

void AskWhetherScreenReaderRuns(QObject* context, std::function<void(bool running)> answer)
{
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer)] { answer(false); }, Qt::QueuedConnection);
}

} // namespace toolkit
