#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace toolkit {

/// @brief Where a top-level window's client area lies on the screen, as the latest pointer event
/// over the window tells it.
///
/// Every pointer event carries the point both in the window and on the screen, straight from the
/// window system. Qt's own idea of the window's position is what it last heard, and an X window
/// manager can leave that stale; the events are never stale.
class PointerScreenOrigin : public QObject
{
    Q_OBJECT

public:
    PointerScreenOrigin() = default;

    /// Watches @p window's pointer events from now on.
    void Watch(QWindow* window);
    /// @p clientPoint of the window on the screen; Qt's idea until a pointer event has told.
    QPoint MapToScreen(const QPoint& clientPoint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> m_window;
    std::optional<QPoint> m_origin;
};

} // namespace toolkit
