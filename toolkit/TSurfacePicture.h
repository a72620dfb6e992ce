#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

namespace toolkit {

class TFocusFrames;
class TStackingOrder;

/// @brief The workbench's picture of the screen, and how an area of it is painted: the
/// background, then every control that meets the area back to front, each clipped to its
/// rectangle, then the focus frames that are up.
///
/// One pixel per viewport pixel. What is drawn here reaches the screen only when the owner puts
/// it there.
class TSurfacePicture
{
public:
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    QRect Rect() const { return m_image.rect(); }

    /// A new picture of @p size, not yet painted.
    void Resize(const QSize& size);
    void Paint(const QRegion& region, const TStackingOrder& order, const QColor& background,
               const TFocusFrames& frames);

private:
    QImage m_image;
};

} // namespace toolkit
