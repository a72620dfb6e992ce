// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace toolkit {

/// @brief What a windowless control tells the keyboard and assistive technology about itself:
/// its state in words, and where the pupil's mouse gestures act on it at the moment.
///
/// The keyboard (TKeyboard) turns keys into those very gestures, so the control's own mouse and
/// drag handlers keep all its rules. Points and rectangles are in the control's client pixels; a
/// point or place outside the control counts as none, as a press there would miss it.
class IOperable
{
public:
    virtual ~IOperable() = default;

    /// The control's state for a screen reader (its accessible description).
    virtual QString StateText() const = 0;
    /// Where a left press starts a hand-move now; none when the control cannot be moved by hand.
    virtual std::optional<QPoint> HandMovePoint() const { return std::nullopt; }
    /// Where a left click does the control's own action now (Space); none when it has none.
    virtual std::optional<QPoint> ClickPoint() const { return std::nullopt; }
    /// The area in which a dragged control may be dropped on this one; none when it takes none.
    virtual std::optional<QRect> DropPlace() const { return std::nullopt; }
    /// Whether what is dropped here is thrown away (where the Delete key sends an object).
    virtual bool Discards() const { return false; }

protected:
    IOperable() = default;
};

} // namespace toolkit
