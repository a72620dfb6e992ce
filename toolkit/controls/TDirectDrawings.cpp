// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDirectDrawings.h"

#include "Services.h"

#include <QPainter>
#include <algorithm>

namespace toolkit {

void TDirectDrawings::Add(const TGraphicControl* control, const QPoint& origin,
                          const QRegion& covered, bool opaque, Drawing drawing)
{
    if (covered.isEmpty())
        return;
    // The lid is drawn again at every step of a drag over the bin: an opaque drawing replaces
    // what it covers, so the list stays as short as what is on screen.
    if (opaque) {
        for (Kept& kept : m_drawings)
            kept.covered -= covered;
        dropEmpty();
    }
    m_drawings.push_back(Kept{control, origin, covered, std::move(drawing)});
}

void TDirectDrawings::Trim(const QRegion& region)
{
    if (m_drawings.empty() || region.isEmpty())
        return;
    for (Kept& kept : m_drawings)
        kept.covered -= region;
    dropEmpty();
}

void TDirectDrawings::Forget(const TGraphicControl* control)
{
    m_drawings.erase(
        std::remove_if(m_drawings.begin(), m_drawings.end(),
                       [control](const Kept& kept) { return kept.control == control; }),
        m_drawings.end());
}

void TDirectDrawings::DrawOver(QPainter& painter, const QRegion& region) const
{
    for (const Kept& kept : m_drawings) {
        const QRegion shown = kept.covered & region;
        if (shown.isEmpty())
            continue;
        painter.save();
        painter.setClipRegion(shown, Qt::IntersectClip);
        painter.translate(kept.origin);
        Guarded([&] { kept.drawing(painter); });
        painter.restore();
    }
}

void TDirectDrawings::dropEmpty()
{
    m_drawings.erase(std::remove_if(m_drawings.begin(), m_drawings.end(),
                                    [](const Kept& kept) { return kept.covered.isEmpty(); }),
                     m_drawings.end());
}

} // namespace toolkit
