#include "TSurfacePicture.h"

#include "Services.h"
#include "TFocusFrames.h"
#include "TGraphicControl.h"
#include "TStackingOrder.h"

#include <QPainter>
#include <vector>

namespace toolkit {

void TSurfacePicture::Resize(const QSize& size)
{
    m_image = QImage(size, QImage::Format_RGB32);
}

void TSurfacePicture::Paint(const QRegion& region, const TStackingOrder& order,
                            const QColor& background, const TFocusFrames& frames)
{
    if (m_image.isNull() || region.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.setClipRegion(region);
    const QRect area = region.boundingRect();
    painter.fillRect(area, background);
    // Written out: this test runs for every control at every repaint.
    auto meetsArea = [&area](const QRect& bounds) {
        return bounds.left() <= area.right() && area.left() <= bounds.right() &&
               bounds.top() <= area.bottom() && area.top() <= bounds.bottom() && !bounds.isEmpty();
    };
    // Only the controls that meet the area are painted; the copy also keeps the walk safe should a
    // control's painting change the list.
    std::vector<TGraphicControl*> controls;
    for (TGraphicControl* control : order.Controls()) {
        if (meetsArea(control->m_bounds) && control->Visible() && !control->Destroying())
            controls.push_back(control);
    }
    for (TGraphicControl* control : controls) {
        const QRect bounds = control->BoundsRect();
        if (!region.intersects(bounds))
            continue;
        painter.save();
        painter.setClipRect(bounds, Qt::IntersectClip);
        painter.translate(bounds.topLeft());
        control->Canvas()->BeginPaint(&painter);
        Guarded([control] { control->Paint(); });
        control->Canvas()->EndPaint();
        painter.restore();
    }
    painter.end();
    frames.DrawOver(m_image, region);
}

} // namespace toolkit
