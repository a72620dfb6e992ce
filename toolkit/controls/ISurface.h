// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

#include <QRect>
#include <functional>

class QPainter;
class QPoint;
class QWidget;

namespace toolkit {

class TGraphicControl;

/// @brief A workbench surface as the controls on it see it: where a control reports what changes
/// about it, and what a drag asks of the surface under the pointer.
///
/// The workbench (TScrollBox) is the one surface; the controls talk to it through this interface
/// so that they need not know the widget that joins them together.
class ISurface
{
public:
    /// Draws in a control's client pixels; the origin and clip are set by the surface.
    using Drawing = std::function<void(QPainter&)>;

    /// The widget on which the controls are shown; their positions are in its pixels.
    virtual QWidget* Viewport() const = 0;
    /// The widget that is the workbench itself, for Qt's own questions (focus, accessibility).
    virtual QWidget* Widget() = 0;
    /// The front-most visible, enabled control whose rectangle holds @p point (viewport pixels).
    virtual TGraphicControl* ControlAt(const QPoint& point) const = 0;

    // What the controls report about themselves.
    virtual void InsertControl(TGraphicControl* control) = 0;
    virtual void RemoveControl(TGraphicControl* control) = 0;
    virtual void MoveToFront(TGraphicControl* control) = 0;
    virtual void MoveToBack(TGraphicControl* control) = 0;
    virtual void ControlMoved(TGraphicControl* control, const QRect& oldBounds) = 0;
    virtual void ControlCursorChanged() = 0;
    virtual void ControlShownOrHidden(TGraphicControl* control) = 0;
    virtual void BeginDrag(TGraphicControl* source, bool immediate, int threshold) = 0;

    /// Marks @p rect for repainting once the current event has been handled.
    virtual void InvalidateRect(const QRect& rect) = 0;
    /// Repaints @p rect at once, leaving areas invalidated earlier pending.
    virtual void RepaintNow(const QRect& rect) = 0;
    /// Shows what @p control draws outside its painting, over @p area of its client pixels, at
    /// once; it stays until a repaint of that area. @p opaque when it covers the whole area.
    virtual void DrawDirect(const TGraphicControl* control, const QRect& area, bool opaque,
                            Drawing drawing) = 0;
    /// Inverts the dotted focus frame along @p clientRect of @p control and shows it at once. The
    /// first call puts the frame up and the second takes it down.
    virtual void ToggleFocusFrame(TGraphicControl* control, const QRect& clientRect) = 0;

protected:
    ~ISurface() = default;
};

} // namespace toolkit
