// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <optional>
#include <vector>

namespace toolkit {

class TGraphicControl;
class TScrollBox;

/// @brief Where on a workbench a dragged control may be dropped, as each control tells through
/// IOperable: the places a drag carried by keys visits in turn, and the place that throws away.
class TDropPlaces
{
public:
    explicit TDropPlaces(const TScrollBox& box) : m_box(box) {}

    /// The part of @p control's drop place that lies on the control (client pixels); none when
    /// it takes no drop.
    static std::optional<QRect> PlaceOf(TGraphicControl* control);
    /// The middle of @p control's drop place, or of the control when it has none, in the
    /// workbench's pixels.
    static QPoint Centre(TGraphicControl* control);

    /// The front-most control on the workbench that throws away what is dropped on it.
    TGraphicControl* DiscardPlace() const;
    /// The places on the workbench other than @p source, front to back, and those that throw
    /// away last: seating comes before discarding.
    std::vector<QPointer<TGraphicControl>> For(const TGraphicControl* source) const;

private:
    const TScrollBox& m_box;
};

} // namespace toolkit
