// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSurfaceComposer.h"

#include "Services.h"
#include "TDirectDrawings.h"
#include "TFocusFrames.h"
#include "TGraphicControl.h"
#include "TStackingOrder.h"

#include <QPainter>
#include <vector>

namespace toolkit {

void TSurfaceComposer::Paint(QPainter& painter, const QRegion& region,
                             const QColor& background) const
{
    if (region.isEmpty())
        return;
    painter.save();
    painter.setClipRegion(region, Qt::IntersectClip);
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
    for (TGraphicControl* control : m_order.Controls()) {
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
    m_drawings.DrawOver(painter, region);
    m_frames.DrawOver(painter, region);
    painter.restore();
}

} // namespace toolkit
