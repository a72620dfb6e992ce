// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IInputDevice.h"
#include "IMouseInput.h"
#include "ISurface.h"
#include "TDirectDrawings.h"
#include "TFocusFrames.h"
#include "TGestureGrab.h"
#include "TGraphicControl.h"
#include "TMouseRouter.h"
#include "TPointerFeedback.h"
#include "TRepaintQueue.h"
#include "TScrollExtent.h"
#include "TStackingOrder.h"
#include "TSurfaceComposer.h"
#include "Types.h"

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class TGraphicControl;

enum class TAlign
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient
};
enum class TBorderStyle
{
    bsNone,
    bsSingle
};

/// @brief The workbench surface as a Qt scroll area: it joins the windowless controls, their
/// repaints, the mouse and the scroll bars to one widget, and keeps the workbench's settings.
///
/// The workbench's picture is Qt's backing store: the controls paint straight into it, and no
/// second copy is kept. What the controls report about themselves reaches the parts that care: a
/// control that moves or changes its place in the stacking order invalidates its old and new
/// rectangles, which are repainted once the current event has been handled, and may change the
/// scroll range. The
/// viewport's mouse events become toolkit mouse input for the routing, and so do a finger's, a
/// board pen's and a one-button board's, through the input devices the window attaches, and
/// the gestures of a keyboard (TKeyboard), which the window also gives it.
class TScrollBox : public QAbstractScrollArea, public ISurface, private IMouseInput
{
    Q_OBJECT

public:
    explicit TScrollBox(QWidget* parent = nullptr);
    ~TScrollBox() override;

    // The workbench settings, applied by the window. Align and Ctl3D are only kept: the window's
    // layout and Qt's style already give the workbench its place and its look.
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align) { m_align = align; }
    bool AutoScroll() const { return m_autoScroll; }
    void SetAutoScroll(bool on);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool on) { m_ctl3D = on; }

    /// The controls from back to front.
    const std::vector<TGraphicControl*>& Controls() const { return m_order.Controls(); }
    /// The front-most visible, enabled control whose rectangle holds @p point (viewport pixels).
    TGraphicControl* ControlAt(const QPoint& point) const override
    {
        return m_order.ControlAt(point);
    }
    /// Whether @p control lies on this workbench, shown, and is not being destroyed.
    bool Shows(const TGraphicControl* control) const;
    QWidget* Viewport() const override { return viewport(); }
    QWidget* Widget() override { return this; }
    /// The control holding the mouse with the left button, if any.
    TGraphicControl* CaptureControl() const { return m_mouse.CaptureControl(); }
    /// Who holds the mouse now.
    TMouseRouter::THolder MouseHolder() const { return m_mouse.Holder(); }
    /// Hands toolkit mouse input to the routing, as the viewport's mouse events are.
    void HandleMouse(const TMouseInput& input) { m_mouse.Handle(input); }

    void InvalidateRect(const QRect& rect) override;
    void RepaintNow(const QRect& rect) override;
    void DrawDirect(const TGraphicControl* control, const QRect& area, bool opaque,
                    Drawing drawing) override;
    /// Repaints every pending invalid area now; the event loop does this after each event.
    void FlushInvalid() { m_repaints.Flush(); }
    /// While it is up the frame goes with the control and outlives repaints, so the second call
    /// always removes it.
    void ToggleFocusFrame(TGraphicControl* control, const QRect& clientRect) override;
    bool HasFocusFrame(const TGraphicControl* control) const { return m_frames.IsUp(control); }
    bool HasPendingRepaint() const { return m_repaints.Pending(); }

    /// Where input devices and the keyboard hand what they translate: the same routing as the
    /// mouse's, under the same capture rules.
    IMouseInput& MouseInput() { return *this; }
    /// Gives the workbench a device whose viewport events it hands over first; it keeps it.
    void AttachInputDevice(std::unique_ptr<IInputDevice> device);
    const std::vector<std::unique_ptr<IInputDevice>>& InputDevices() const { return m_devices; }

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // What the controls report about themselves.
    void InsertControl(TGraphicControl* control) override;
    void RemoveControl(TGraphicControl* control) override;
    void MoveToFront(TGraphicControl* control) override;
    void MoveToBack(TGraphicControl* control) override;
    void ControlMoved(TGraphicControl* control, const QRect& oldBounds) override;
    void ControlCursorChanged() override;
    void ControlShownOrHidden(TGraphicControl* control) override;
    void BeginDrag(TGraphicControl* source, bool immediate, int threshold) override;

    void flush(const QRegion& invalid);
    /// Paints @p region of the viewport at once, painting over direct drawings there when
    /// @p repaint (a repaint of the workbench, not a drawing shown or a frame toggled).
    void paintNow(const QRegion& region, bool repaint);
    void paintViewport(const QRegion& region);
    QRect visibleRect() const { return viewport()->rect(); }
    void updateScrollRange();
    bool mouseEvent(QEvent* event);

    // Translated input from the other devices and the keyboard.
    void Handle(const TMouseInput& input) override { m_mouse.Handle(input); }
    bool HandleOn(TGraphicControl* control, const TMouseInput& input) override
    {
        return m_mouse.HandleOn(control, input);
    }
    void CancelDrag() override { m_mouse.CancelDrag(); }

    TStackingOrder m_order;
    TFocusFrames m_frames;
    TDirectDrawings m_drawings;
    TSurfaceComposer m_composer{m_order, m_drawings, m_frames};
    TScrollExtent m_extent;
    TPointerFeedback m_feedback;
    TMouseRouter m_mouse;
    TGestureGrab m_gestureGrab{*viewport()};
    TRepaintQueue m_repaints;
    std::vector<std::unique_ptr<IInputDevice>> m_devices;

    TAlign m_align = TAlign::alNone;
    bool m_autoScroll = true;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    QColor m_color = Qt::white;
    bool m_ctl3D = true;
};

} // namespace toolkit
