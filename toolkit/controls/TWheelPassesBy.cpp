// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWheelPassesBy.h"

#include <QEvent>
#include <QWidget>

namespace toolkit {

void TWheelPassesBy::Attach(QWidget& box)
{
    box.installEventFilter(new TWheelPassesBy(&box));
}

bool TWheelPassesBy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    // Kept from the box and left unaccepted, the event goes on to the box's parents.
    event->ignore();
    return true;
}

} // namespace toolkit
