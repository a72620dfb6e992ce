#pragma once

#include "Types.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace toolkit {

class TGraphicControl;

/// @brief The class library's manual drag: pending until the pointer has moved the threshold,
/// then asking the control under the pointer whether it takes the dragged control.
///
/// From its start to its end the drag holds the mouse: the surface hands it every move and the
/// release that drops it. Esc or the window losing the mouse cancels it.
class TDragManager : public QObject
{
    Q_OBJECT

public:
    static TDragManager& Instance();

    void Begin(TGraphicControl* source, bool immediate, int threshold);
    /// A drag has begun and not yet ended (pending or active).
    bool InProgress() const { return !m_source.isNull(); }
    bool Active() const { return InProgress() && m_active; }
    TGraphicControl* Source() const { return m_source; }
    QObject* Target() const { return m_target; }

    void MouseMove(const QPoint& globalPos);
    void Drop(const QPoint& globalPos);
    void Cancel();

    /// Carries the drag over @p target (none: over nothing) at @p globalPos, as a pointer move
    /// there would, but with the target chosen by the caller (the keyboard) instead of found under
    /// the pointer. The drag becomes active. Returns the target's answer.
    bool MoveOver(QObject* target, const QPoint& globalPos);
    /// Drops where the drag was last carried.
    void DropHere();

signals:
    /// A drag has ended: dropped, cancelled, or its source gone.
    void Ended();

public:
    /// An object that goes away stops being the source or the target.
    void Forget(QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDragManager() = default;

    QObject* findTarget(const QPoint& globalPos) const;
    bool moveTo(QObject* target, const QPoint& globalPos);
    bool ask(QObject* target, TDragState state, const QPoint& globalPos);
    void finish(bool drop);
    void reset();
    void showCursor(bool accepted);

    QPointer<TGraphicControl> m_source;
    QPointer<QObject> m_target;
    bool m_active = false;
    int m_threshold = DefaultDragThreshold;
    QPoint m_start;
    QPoint m_last;
    bool m_cursorOverridden = false;
};

/// A point on screen in the client pixels of a drag target (a control or a window control).
QPoint TargetClientPoint(QObject* target, const QPoint& globalPos);

} // namespace toolkit
