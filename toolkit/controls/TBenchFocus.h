// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

namespace toolkit {

class TGraphicControl;
class TOverlayFrame;
class TScrollBox;

/// @brief Which control on a workbench has the keyboard's focus, and how that is shown: a ring
/// around the focused control, or, while a drag carried by keys is over a place that takes it,
/// dots along that place. It is also what a screen reader is on.
///
/// The workbench takes the focus from Tab only, never from a click. Tab brings it to the
/// front-most control, Shift+Tab to the one at the back. A focused control that leaves the
/// workbench (thrown away) hands the focus on to the bin. The marks are drawn over the workbench
/// (TOverlayFrame), never into its surface.
class TBenchFocus : public QObject
{
    Q_OBJECT

public:
    /// Gives @p box a focus; it lives as long as the box.
    explicit TBenchFocus(TScrollBox* box);

    /// The focus of @p box, if it has one.
    static TBenchFocus* Of(const TScrollBox* box);

    /// The control the keys act on; it keeps that role while the focus is elsewhere.
    TGraphicControl* Focused() const { return m_focused; }
    /// What a screen reader is on: none while the workbench has no focus; during a drag carried
    /// by keys, the control whose place the drag is over; otherwise the focused control.
    TGraphicControl* AccessibleFocus() const;
    /// Moves the focus one control towards the back (towards the front when @p backwards).
    /// False past the last one: the focus then leaves the workbench.
    bool Next(bool backwards);

    /// A drag carried by keys has begun, or ended; at its end a screen reader is told where the
    /// focus is.
    void SetDragging(bool dragging);
    bool Dragging() const { return m_dragging; }
    /// The place the keys' drag is over now, or none; a place is told to a screen reader.
    void SetDragPlace(TGraphicControl* place);
    TGraphicControl* DragPlace() const { return m_placeControl; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusIn(Qt::FocusReason reason);
    void setFocused(TGraphicControl* control, bool announce);
    void focusedPlaceChanged();
    TGraphicControl* frontMost() const;
    TGraphicControl* backMost() const;
    void showMarks();

    TScrollBox* m_box;
    QPointer<TGraphicControl> m_focused;
    TOverlayFrame* m_ring;
    TOverlayFrame* m_place;
    bool m_dragging = false;
    QPointer<TGraphicControl> m_placeControl;
};

} // namespace toolkit
