#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

class QImage;

namespace toolkit {

class TGraphicControl;

/// @brief Draws the dotted focus frames onto a surface picture by inversion and keeps those that
/// are up, so that a repaint can draw them again.
///
/// A frame inverts every other pixel along the outermost rows and columns of a rectangle given in
/// its control's client pixels; inverting twice restores every pixel. While it is up a frame goes
/// with its control: it is drawn wherever the control lies when its area is repainted.
class TFocusFrames
{
public:
    /// Puts the frame of @p control up, or takes it down when it is up, by inverting it on
    /// @p picture. Returns the area of the picture that changed (empty for a hidden control).
    QRect Toggle(QImage& picture, const TGraphicControl* control, const QRect& clientRect);
    bool IsUp(const TGraphicControl* control) const;
    /// Drops the frame of a control that leaves the surface, without drawing.
    void Forget(const TGraphicControl* control);
    /// Draws every frame that is up over @p region, which has just been repainted without them.
    void DrawOver(QImage& picture, const QRegion& region) const;

private:
    struct Frame
    {
        const TGraphicControl* control;
        QRect clientRect;
    };

    static void invert(QImage& picture, const Frame& frame, const QRect& area);

    std::vector<Frame> m_up;
};

} // namespace toolkit
