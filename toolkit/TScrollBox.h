#pragma once

#include "TGraphicControl.h"
#include "Types.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <vector>

class QHelpEvent;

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

Qt::CursorShape QtCursorShape(TCursor cursor);

/// @brief The workbench surface: a white scrolling area on which windowless controls live.
///
/// It keeps one picture of what the screen shows (Surface). A control that moves or changes its
/// place in the stacking order invalidates its old and new rectangles; they are repainted, white
/// first and then every control back to front, once the current event has been handled. Mouse
/// presses go to the front-most control under the pointer; while the left button is held, the
/// control it was pressed on holds the mouse, or the workbench itself when it was pressed on none.
/// Keys reach it only through a keyboard (TKeyboard), which the window gives it.
class TScrollBox : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TScrollBox(QWidget* parent = nullptr);
    ~TScrollBox() override;

    // The workbench settings, applied by the window.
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
    const std::vector<TGraphicControl*>& Controls() const { return m_controls; }
    /// The front-most visible, enabled control whose rectangle holds @p point (viewport pixels).
    TGraphicControl* ControlAt(const QPoint& point) const;
    TGraphicControl* CaptureControl() const { return m_capture; }
    /// Where the pointer was at the last mouse event, in screen pixels.
    QPoint PointerPosition() const;

    /// What the workbench shows, one pixel per viewport pixel.
    QImage& Surface() { return m_surface; }
    const QImage& Surface() const { return m_surface; }

    void InvalidateRect(const QRect& rect);
    /// Repaints @p rect at once, leaving areas invalidated earlier pending.
    void RepaintNow(const QRect& rect);
    /// Puts @p rect of the surface on screen at once.
    void ShowNow(const QRect& rect);
    /// Repaints every pending invalid area now; the event loop does this after each event.
    void FlushInvalid();
    /// Inverts the dotted focus frame along @p clientRect of @p control and shows it at once. The
    /// first call puts the frame up and the second takes it down. While it is up the frame goes
    /// with the control and outlives repaints, so the second call always removes it.
    void ToggleFocusFrame(TGraphicControl* control, const QRect& clientRect);
    bool HasFocusFrame(const TGraphicControl* control) const;
    bool HasPendingRepaint() const { return !m_invalid.isEmpty(); }

    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TGraphicControl;

    void InsertControl(TGraphicControl* control);
    void RemoveControl(TGraphicControl* control);
    void MoveToFront(TGraphicControl* control);
    void MoveToBack(TGraphicControl* control);
    void ControlMoved(TGraphicControl* control, const QRect& oldBounds);
    void ControlCursorChanged(TGraphicControl* control);
    void ControlShownOrHidden(TGraphicControl* control);
    void ReleaseLeftButtonOf(TGraphicControl* control);

    void render(const QRegion& region);
    QPoint controlsExtent();
    void extentMoved(const QRect& oldBounds, const QRect& newBounds);
    void postFlush();
    void updateScrollRange();
    void updateCursor();
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void releaseLostLeftButton(Qt::MouseButtons held);
    void invertFrame(const TGraphicControl* control, const QRect& clientRect, const QRect& area);
    bool showHint(QHelpEvent* event);

    std::vector<TGraphicControl*> m_controls;
    QPointer<TGraphicControl> m_capture;
    /// A left press on bare workbench: the workbench itself holds the mouse until the release.
    bool m_holdingMouse = false;
    std::vector<std::pair<const TGraphicControl*, QRect>> m_frames;
    QImage m_surface;
    QRegion m_invalid;
    bool m_flushPosted = false;
    QPoint m_pointer;
    QPoint m_extent;
    bool m_extentStale = true;

    TAlign m_align = TAlign::alNone;
    bool m_autoScroll = true;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    QColor m_color = Qt::white;
    bool m_ctl3D = true;
};

} // namespace toolkit
