#pragma once

#include "Types.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;

namespace toolkit {

class IOperable;
class TGraphicControl;
class TOverlayFrame;
class TScrollBox;

/// @brief Operating a workbench from the keyboard. Keys become the mouse gestures a pupil would
/// make on the focused control, so each control's own handlers keep its rules.
///
/// - Tab, Shift+Tab: the next control behind / in front; past the last, on to the buttons.
/// - arrows (with Shift: 10 px): a hand-move of the focused control by one pixel.
/// - Space: a left click where the control has its own action (IOperable::ClickPoint).
/// - Enter: a right press: the drag begins, with its frame.
/// - during that drag, Tab and arrows: the drag is carried to each place that takes it in turn;
///   Enter drops there, Esc cancels.
/// - Delete: a drag carried straight to the place that discards, and dropped.
///
/// The workbench takes the focus from Tab only, never from a click, and no key scrolls it. The
/// focused control wears a ring over the workbench (TOverlayFrame), not in its surface.
class TKeyboard : public QObject
{
    Q_OBJECT

public:
    /// Makes @p box operable from the keyboard; the keyboard lives as long as the box.
    explicit TKeyboard(TScrollBox* box);

    /// The keyboard of @p box, if it has one.
    static TKeyboard* Of(const TScrollBox* box);

    /// The control the keys act on; it keeps that role while the focus is elsewhere.
    TGraphicControl* FocusedControl() const { return m_focused; }
    /// What a screen reader is on: none while the workbench has no focus; during a keyboard drag,
    /// the control whose place the drag is over; otherwise the focused control.
    TGraphicControl* AccessibleFocus() const;
    /// Whether a drag begun with Enter is under way.
    bool Dragging() const { return m_dragging; }

    static constexpr int ShiftStep = 10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(const QKeyEvent* key);
    bool dragKey(const QKeyEvent* key);
    void focusIn(Qt::FocusReason reason);
    bool moveFocus(bool backwards);
    void setFocused(TGraphicControl* control, bool announce);
    void focusedPlaceChanged();

    void handMove(int dx, int dy);
    void click();
    bool pickUp();
    void nextPlace(bool forwards);
    void drop();
    void discard();
    void dragEnded();

    TGraphicControl* frontMost() const;
    TGraphicControl* discardPlace() const;
    /// The middle of the control's drop place, in the workbench's pixels.
    QPoint placeCentre(TGraphicControl* control) const;
    void press(TGraphicControl* control, TMouseButton button, QPoint at);
    void release(TGraphicControl* control, TMouseButton button, QPoint at);
    void showMarks();

    TScrollBox* m_box;
    QPointer<TGraphicControl> m_focused;
    TOverlayFrame* m_ring;
    TOverlayFrame* m_place;
    bool m_dragging = false;
    QPointer<TGraphicControl> m_placeControl;
};

} // namespace toolkit
