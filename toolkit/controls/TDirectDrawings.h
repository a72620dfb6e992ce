// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRegion>
#include <functional>
#include <vector>

class QPainter;

namespace toolkit {

class TGraphicControl;

/// @brief What a control drew through its canvas outside its own painting (the waste box's
/// lid), kept so that it can be shown again until a repaint of its area paints over it.
///
/// The workbench has no picture of its own beside Qt's backing store, so a drawing that should
/// last until the next repaint is remembered instead of left in pixels: every paint of the
/// viewport (an expose included) draws the remembered ones after the controls, and a repaint of
/// the workbench (an invalid area, an immediate repaint) trims what it covers.
class TDirectDrawings
{
public:
    /// Draws in the control's client pixels; the origin and clip are set by the caller.
    using Drawing = std::function<void(QPainter&)>;

    /// Keeps @p drawing of @p control, whose client area then started at @p origin, shown over
    /// @p covered (viewport pixels). An opaque drawing hides older ones under it.
    void Add(const TGraphicControl* control, const QPoint& origin, const QRegion& covered,
             bool opaque, Drawing drawing);
    /// A repaint of the workbench has painted over @p region.
    void Trim(const QRegion& region);
    /// Drops the drawings of a control that leaves the surface: what they draw from may go with it.
    void Forget(const TGraphicControl* control);
    void Clear() { m_drawings.clear(); }
    bool Empty() const { return m_drawings.empty(); }

    /// Draws, oldest first, what is still shown of every drawing within @p region.
    void DrawOver(QPainter& painter, const QRegion& region) const;

private:
    struct Kept
    {
        const TGraphicControl* control;
        QPoint origin;
        QRegion covered;
        Drawing drawing;
    };

    void dropEmpty();

    std::vector<Kept> m_drawings;
};

} // namespace toolkit
