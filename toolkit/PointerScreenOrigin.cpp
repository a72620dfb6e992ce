#include "PointerScreenOrigin.h"

#include <QMouseEvent>

namespace toolkit {

void PointerScreenOrigin::Watch(QWindow* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_origin.reset();
    if (window)
        window->installEventFilter(this);
}

QPoint PointerScreenOrigin::MapToScreen(const QPoint& clientPoint) const
{
    if (m_origin)
        return *m_origin + clientPoint;
    return m_window ? m_window->mapToGlobal(clientPoint) : clientPoint;
}

bool PointerScreenOrigin::eventFilter(QObject* watched, QEvent* event)
{
    // Presses, releases, moves, wheel turns and the pointer's entry: each reaches the window in
    // its own client pixels.
    if (event->isSinglePointEvent()) {
        const auto* pointer = static_cast<const QSinglePointEvent*>(event);
        m_origin = (pointer->globalPosition() - pointer->scenePosition()).toPoint();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
