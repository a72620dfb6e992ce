// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace toolkit {

class TGraphicControl;

/// @brief The manual drag of a control: pending until the pointer has moved the threshold, then
/// asking the control under the pointer whether it takes the dragged control, and dropping or
/// cancelling at the end.
///
/// The workbench's mouse routing feeds it the pointer while the drag holds the mouse, in the
/// pixels of the workbench the drag began on. Targets and the points given to them are worked out
/// inside the window from those pixels alone, never from screen positions, which a window
/// manager may report late or not at all. Esc, or the window or the application losing the
/// mouse, cancels the drag.
class TDragManager : public QObject
{
    Q_OBJECT

public:
    static TDragManager& Instance();

    /// Starts a drag of @p source, a control on a workbench, with the pointer at @p at of that
    /// workbench.
    void Begin(TGraphicControl* source, const QPoint& at, bool immediate, int threshold);
    /// A drag has begun and not yet ended (pending or active).
    bool InProgress() const { return !m_source.isNull(); }
    bool Active() const { return InProgress() && m_active; }
    TGraphicControl* Source() const { return m_source; }
    QObject* Target() const { return m_target; }

    /// The pointer moved to @p at of the workbench the drag began on.
    void MouseMove(const QPoint& at);
    /// A button was released at @p at of the workbench the drag began on.
    void Drop(const QPoint& at);
    void Cancel();

    /// Carries the drag over @p target (none: over nothing), at @p at of the workbench the drag
    /// began on, as a pointer move there would; but the target is chosen by the caller (the
    /// keyboard), not found under the pointer. The drag becomes active. Returns the answer.
    bool MoveOver(QObject* target, const QPoint& at);
    /// Drops where the drag was last carried.
    void DropHere();

    /// An object that goes away stops being the source or the target.
    void Forget(QObject* object);

signals:
    /// A drag has ended: dropped, cancelled, or its source gone.
    void Ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDragManager() = default;

    QWidget* sourceWindow() const;
    QPoint inWindow(const QPoint& at) const;
    QObject* findTarget(const QPoint& windowPoint) const;
    bool ask(QObject* target, TDragState state, const QPoint& windowPoint);
    void moveTo(const QPoint& windowPoint);
    bool carryTo(QObject* target, const QPoint& windowPoint);
    void finish(bool drop);
    void reset();
    void showCursor(bool accepted);

    QPointer<TGraphicControl> m_source;
    QPointer<QObject> m_target;
    /// The workbench the drag began on, whose pixels the pointer comes in.
    QPointer<QWidget> m_viewport;
    bool m_active = false;
    int m_threshold = DefaultDragThreshold;
    // Pointer positions in the pixels of the source's window.
    QPoint m_start;
    QPoint m_last;
    bool m_cursorOverridden = false;
};

} // namespace toolkit
