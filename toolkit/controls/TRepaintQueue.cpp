// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRepaintQueue.h"

#include <QCoreApplication>
#include <QEvent>

namespace toolkit {

namespace {

// Merges invalid rectangles into one region and posts itself a single event, whose handling passes
// the region to the flush callback.
const QEvent::Type FlushEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

TRepaintQueue::TRepaintQueue(std::function<void(const QRegion&)> flush, QObject* parent)
    : QObject(parent), m_flush(std::move(flush))
{
}

void TRepaintQueue::Add(const QRect& area)
{
    if (!area.isEmpty())
        m_invalid += area;
    if (m_posted)
        return;
    m_posted = true;
    QCoreApplication::postEvent(this, new QEvent(FlushEventType));
}

void TRepaintQueue::Flush()
{
    const QRegion invalid = m_invalid;
    // Emptied before the callback, so areas added while it runs are kept for the next flush.
    m_invalid = QRegion();
    m_flush(invalid);
}

bool TRepaintQueue::event(QEvent* event)
{
    if (event->type() == FlushEventType) {
        // Reset first, so an Add during Flush posts a new event.
        m_posted = false;
        Flush();
        return true;
    }
    return QObject::event(event);
}

} // namespace toolkit
