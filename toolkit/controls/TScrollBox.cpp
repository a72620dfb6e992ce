// SPDX-License-Identifier: GPL-3.0-or-later
#include "TScrollBox.h"

#include "TGraphicControl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace toolkit {

namespace {

bool toMouseButton(Qt::MouseButton qtButton, TMouseButton& button)
{
    switch (qtButton) {
    case Qt::LeftButton:
        button = TMouseButton::mbLeft;
        return true;
    case Qt::RightButton:
        button = TMouseButton::mbRight;
        return true;
    case Qt::MiddleButton:
        button = TMouseButton::mbMiddle;
        return true;
    default:
        return false;
    }
}

} // namespace

TScrollBox::TScrollBox(QWidget* parent)
    : QAbstractScrollArea(parent), m_feedback(viewport()), m_mouse(m_order, m_feedback),
      m_repaints([this](const QRegion& invalid) { flush(invalid); }, this)
{
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBorderStyle(m_borderStyle);
}

TScrollBox::~TScrollBox()
{
    m_mouse.ForgetDrag(this);
    const std::vector<TGraphicControl*> controls = m_order.Controls();
    for (TGraphicControl* control : controls)
        control->m_parent = nullptr;
    m_order.Clear();
    // No drag goes on with a control that has lost its workbench.
    for (TGraphicControl* control : controls)
        m_mouse.ForgetDrag(control);
    // The owned controls go before the surface they would otherwise report to.
    const auto owned = findChildren<TGraphicControl*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(owned);
}

bool TScrollBox::Shows(const TGraphicControl* control) const
{
    return control && control->Parent() == this && control->Visible() && !control->Destroying();
}

void TScrollBox::AttachInputDevice(std::unique_ptr<IInputDevice> device)
{
    m_devices.push_back(std::move(device));
}

void TScrollBox::SetAutoScroll(bool on)
{
    m_autoScroll = on;
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollRange();
}

void TScrollBox::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    setFrameShape(style == TBorderStyle::bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TScrollBox::SetColor(const QColor& color)
{
    m_color = color;
    InvalidateRect(visibleRect());
}

void TScrollBox::InvalidateRect(const QRect& rect)
{
    m_repaints.Add(rect & visibleRect());
}

void TScrollBox::RepaintNow(const QRect& rect)
{
    paintNow(rect & visibleRect(), true);
}

void TScrollBox::DrawDirect(const TGraphicControl* control, const QRect& area, bool opaque,
                            Drawing drawing)
{
    const QRect bounds = control->BoundsRect();
    const QRect shown = area.translated(bounds.topLeft()) & bounds & visibleRect();
    if (shown.isEmpty())
        return;
    m_drawings.Add(control, bounds.topLeft(), shown, opaque, std::move(drawing));
    paintNow(shown, false);
}

void TScrollBox::ToggleFocusFrame(TGraphicControl* control, const QRect& clientRect)
{
    paintNow(m_frames.Toggle(control, clientRect) & visibleRect(), false);
}

void TScrollBox::flush(const QRegion& invalid)
{
    updateScrollRange();
    paintNow(invalid, true);
}

void TScrollBox::paintNow(const QRegion& region, bool repaint)
{
    if (region.isEmpty())
        return;
    if (repaint)
        m_drawings.Trim(region);
    // Painted now, not at Qt's next update: the order of the workbench's three kinds of drawing
    // is what the pupil sees. A hidden workbench is painted whole when it is shown again.
    if (viewport()->isVisible())
        viewport()->repaint(region);
}

void TScrollBox::updateScrollRange()
{
    int right = 0;
    int bottom = 0;
    if (m_autoScroll) {
        const QPoint extent = m_extent.Extent(m_order);
        right = extent.x() + horizontalScrollBar()->value();
        bottom = extent.y() + verticalScrollBar()->value();
    }
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setPageStep(visible.width());
    verticalScrollBar()->setPageStep(visible.height());
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
    horizontalScrollBar()->setRange(0, std::max(0, right - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, bottom - visible.height()));
}

void TScrollBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool TScrollBox::viewportEvent(QEvent* event)
{
    for (const auto& device : m_devices) {
        if (device->ViewportEvent(event))
            return true;
    }
    switch (event->type()) {
    case QEvent::Resize:
        // Qt paints the resized viewport whole; a drawing made on the old one is gone.
        m_repaints.Clear();
        m_drawings.Clear();
        updateScrollRange();
        return true;
    case QEvent::Paint:
        paintViewport(static_cast<QPaintEvent*>(event)->region());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(event);
    case QEvent::ToolTip:
        m_mouse.ShowHint(static_cast<QHelpEvent*>(event));
        return true;
    case QEvent::ContextMenu:
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

bool TScrollBox::mouseEvent(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    TMouseInput input;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        input.Action = TMouseAction::maPress;
        break;
    case QEvent::MouseButtonDblClick:
        input.Action = TMouseAction::maDoubleClick;
        break;
    case QEvent::MouseButtonRelease:
        input.Action = TMouseAction::maRelease;
        break;
    default:
        input.Action = TMouseAction::maMove;
        break;
    }
    input.Point = mouse->position().toPoint();
    input.Shift = mouse->modifiers();
    input.LeftHeld = mouse->buttons().testFlag(Qt::LeftButton);
    m_gestureGrab.Seen(*mouse);
    // Buttons the workbench does not know are not passed on.
    if (input.Action == TMouseAction::maMove || toMouseButton(mouse->button(), input.Button)) {
        m_mouse.Handle(input);
        for (const auto& device : m_devices)
            device->MouseHandled(input, m_mouse.CaptureControl() != nullptr);
    }
    return true;
}

void TScrollBox::paintViewport(const QRegion& region)
{
    QPainter painter(viewport());
    if (viewport()->devicePixelRatioF() == 1.0) {
        m_composer.Paint(painter, region, m_color);
        return;
    }
    // Zoomed, each workbench pixel becomes a block of screen pixels, with no smoothing: the area is
    // composed at the workbench's own scale into a picture that lives only for this paint, and
    // that picture is drawn whole, clipped to each area, so every screen pixel takes the same
    // workbench pixel whichever area it is repainted with: at fractional factors the blocks meet
    // without seams. A screen pixel that straddles the area's edge is inside Qt's own clip of the
    // paint but may not be inside the area: the clip reaches one pixel further, and so does what
    // is composed; Qt's clip still bounds it.
    QRegion composed;
    for (const QRect& rect : region)
        composed += rect.adjusted(-1, -1, 1, 1) & visibleRect();
    QImage picture(visibleRect().size(), QImage::Format_RGB32);
    QPainter picturePainter(&picture);
    m_composer.Paint(picturePainter, composed, m_color);
    picturePainter.end();
    for (const QRect& rect : region) {
        painter.setClipRect(rect.adjusted(-1, -1, 1, 1));
        painter.drawImage(QPoint(0, 0), picture);
    }
}

void TScrollBox::scrollContentsBy(int dx, int dy)
{
    for (TGraphicControl* control : m_order.Controls())
        control->m_bounds.translate(dx, dy);
    m_extent.Recount();
    InvalidateRect(visibleRect());
}

void TScrollBox::InsertControl(TGraphicControl* control)
{
    m_order.Append(control);
    m_extent.Recount();
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::RemoveControl(TGraphicControl* control)
{
    // A control that leaves, or goes, is no longer part of a drag.
    m_mouse.ForgetDrag(control);
    if (!m_order.Remove(control))
        return;
    m_extent.Recount();
    m_mouse.Forget(control);
    m_frames.Forget(control);
    m_drawings.Forget(control);
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::MoveToFront(TGraphicControl* control)
{
    if (m_order.MoveToFront(control))
        InvalidateRect(control->BoundsRect());
}

void TScrollBox::MoveToBack(TGraphicControl* control)
{
    if (m_order.MoveToBack(control))
        InvalidateRect(control->BoundsRect());
}

void TScrollBox::ControlMoved(TGraphicControl* control, const QRect& oldBounds)
{
    if (!control->Visible())
        return;
    m_extent.ControlMoved(oldBounds, control->BoundsRect());
    InvalidateRect(oldBounds);
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::ControlShownOrHidden(TGraphicControl* control)
{
    m_extent.Recount();
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::ControlCursorChanged()
{
    m_mouse.RefreshCursor();
}

void TScrollBox::BeginDrag(TGraphicControl* source, bool immediate, int threshold)
{
    m_mouse.BeginDrag(source, immediate, threshold);
}

} // namespace toolkit
