// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRegion>

class QPainter;

namespace toolkit {

class TDirectDrawings;
class TFocusFrames;
class TStackingOrder;

/// @brief How an area of the workbench is painted: the background, then every control that
/// meets the area back to front, each clipped to its rectangle, then what controls drew directly
/// and is still shown, then the focus frames that are up.
///
/// It paints wherever it is given a painter, in workbench pixels: straight into Qt's backing
/// store, which is the workbench's only picture of itself.
class TSurfaceComposer
{
public:
    TSurfaceComposer(const TStackingOrder& order, const TDirectDrawings& drawings,
                     const TFocusFrames& frames)
        : m_order(order), m_drawings(drawings), m_frames(frames)
    {
    }

    void Paint(QPainter& painter, const QRegion& region, const QColor& background) const;

private:
    const TStackingOrder& m_order;
    const TDirectDrawings& m_drawings;
    const TFocusFrames& m_frames;
};

} // namespace toolkit
