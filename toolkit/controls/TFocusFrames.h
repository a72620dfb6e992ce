// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

class QPainter;
class QPolygon;

namespace toolkit {

class TGraphicControl;

/// @brief The dotted focus frames that are up, and how they are drawn over a repaint: by
/// inverting every other pixel along the outermost rows and columns of a rectangle given in its
/// control's client pixels.
///
/// Inverting twice restores every pixel, so a frame drawn over what lies under it and taken down
/// again leaves that as it was. While it is up a frame goes with its control: it is drawn wherever
/// the control lies when its area is painted.
class TFocusFrames
{
public:
    /// Puts the frame of @p control up, or takes it down when it is up. Returns the pixels that
    /// change (viewport pixels), which the caller repaints; nothing for a hidden control.
    QRegion Toggle(const TGraphicControl* control, const QRect& clientRect);
    bool IsUp(const TGraphicControl* control) const;
    /// Drops the frame of a control that leaves the surface, without drawing.
    void Forget(const TGraphicControl* control);
    /// Inverts the dots of every frame that is up within @p region, which @p painter has just
    /// painted without them.
    void DrawOver(QPainter& painter, const QRegion& region) const;

private:
    struct Frame
    {
        const TGraphicControl* control;
        QRect clientRect;
    };

    static QRegion border(const Frame& frame);
    /// The dots of @p frame that lie within @p area.
    static void addDots(QPolygon& dots, const Frame& frame, const QRect& area);

    std::vector<Frame> m_up;
};

} // namespace toolkit
