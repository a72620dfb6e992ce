// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

#include <QObject>
#include <QPoint>

class QKeyEvent;

namespace toolkit {

class TBenchFocus;
class TGraphicControl;
class TScrollBox;

/// @brief Operating a workbench from the keyboard. Keys become the mouse gestures a pupil would
/// make on the focused control, handed to the workbench's mouse routing like every other
/// device's, so each control's own handlers keep its rules and a key does nothing while another
/// gesture holds the mouse.
///
/// - Tab, Shift+Tab: the next control behind / in front; past the last, on to the buttons.
/// - arrows (with Shift: 10 px): a hand-move of the focused control by one pixel.
/// - Space: a left click where the control has its own action (IOperable::ClickPoint).
/// - Enter: a right press: the drag begins, with its frame.
/// - during that drag, Tab and arrows: the drag is carried to each place that takes it in turn;
///   Enter drops there, Esc cancels.
/// - Delete: a drag carried straight to the place that discards, and dropped.
///
/// No key scrolls the workbench. Which control is focused, and how that is shown, is the
/// workbench's focus (TBenchFocus).
class TKeyboard : public QObject
{
    Q_OBJECT

public:
    /// Makes @p box operable from the keyboard, with its focus (made here when it has none); the
    /// keyboard lives as long as the box.
    explicit TKeyboard(TScrollBox* box);

    /// The keyboard of @p box, if it has one.
    static TKeyboard* Of(const TScrollBox* box);

    TGraphicControl* FocusedControl() const;
    TGraphicControl* AccessibleFocus() const;
    /// Whether a drag begun with Enter is under way.
    bool Dragging() const;

    static constexpr int ShiftStep = 10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(const QKeyEvent* key);
    bool dragKey(const QKeyEvent* key);

    void handMove(int dx, int dy);
    void click();
    bool pickUp();
    void nextPlace(bool forwards);
    void drop();
    void discard();
    void dragEnded();

    /// A gesture of the mouse on @p control at @p client (its client pixels), through the
    /// workbench's routing; false when it was refused.
    bool gesture(TGraphicControl* control, TMouseAction action, TMouseButton button, QPoint client);

    TScrollBox* m_box;
    TBenchFocus& m_focus;
};

} // namespace toolkit
