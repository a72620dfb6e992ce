#include "TScrollBox.h"

#include "Services.h"
#include "TDragManager.h"
#include "TGraphicControl.h"
#include "TInputDevices.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace toolkit {

namespace {

const QEvent::Type FlushEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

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

Qt::CursorShape QtCursorShape(TCursor cursor)
{
    switch (cursor) {
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crDrag:
        return Qt::DragMoveCursor;
    case crNoDrop:
        return Qt::ForbiddenCursor;
    default:
        return Qt::ArrowCursor;
    }
}

TScrollBox::TScrollBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBorderStyle(m_borderStyle);
    m_surface = QImage(viewport()->size(), QImage::Format_RGB32);
    m_surface.fill(m_color);
    m_devices = std::make_unique<TInputDevices>(viewport(), static_cast<IMouseInput&>(*this));
}

TScrollBox::~TScrollBox()
{
    TDragManager::Instance().Forget(this);
    for (TGraphicControl* control : m_controls)
        control->m_parent = nullptr;
    m_controls.clear();
    // The owned controls go before the surface they would otherwise report to.
    const auto owned = findChildren<TGraphicControl*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(owned);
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
    InvalidateRect(m_surface.rect());
}

TGraphicControl* TScrollBox::ControlAt(const QPoint& point) const
{
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        TGraphicControl* control = *it;
        if (control->Visible() && control->Enabled() && control->BoundsRect().contains(point))
            return control;
    }
    return nullptr;
}

void TScrollBox::InvalidateRect(const QRect& rect)
{
    const QRect visible = rect & m_surface.rect();
    if (!visible.isEmpty())
        m_invalid += visible;
    postFlush();
}

void TScrollBox::RepaintNow(const QRect& rect)
{
    const QRect visible = rect & m_surface.rect();
    if (visible.isEmpty())
        return;
    render(visible);
    ShowNow(visible);
}

void TScrollBox::ShowNow(const QRect& rect)
{
    if (!rect.isEmpty() && viewport()->isVisible())
        viewport()->repaint(rect);
}

void TScrollBox::FlushInvalid()
{
    updateScrollRange();
    if (m_invalid.isEmpty())
        return;
    const QRegion region = m_invalid;
    m_invalid = QRegion();
    render(region);
    viewport()->update(region);
}

void TScrollBox::postFlush()
{
    // Geometry changes also change the scroll range, so a flush is posted even for an area that
    // lies outside the visible part.
    if (m_flushPosted)
        return;
    m_flushPosted = true;
    QCoreApplication::postEvent(this, new QEvent(FlushEventType));
}

void TScrollBox::render(const QRegion& region)
{
    if (m_surface.isNull() || region.isEmpty())
        return;
    QPainter painter(&m_surface);
    painter.setClipRegion(region);
    painter.fillRect(region.boundingRect(), m_color);
    // Only the controls that meet the area are painted; the copy also keeps the walk safe should a
    // control's painting change the list.
    const QRect area = region.boundingRect();
    // Written out: this test runs for every control at every repaint.
    auto meetsArea = [&area](const QRect& bounds) {
        return bounds.left() <= area.right() && area.left() <= bounds.right() &&
               bounds.top() <= area.bottom() && area.top() <= bounds.bottom() && !bounds.isEmpty();
    };
    std::vector<TGraphicControl*> controls;
    for (TGraphicControl* control : m_controls) {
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
    for (const auto& [control, clientRect] : m_frames) {
        for (const QRect& area : region)
            invertFrame(control, clientRect, area);
    }
}

void TScrollBox::ToggleFocusFrame(TGraphicControl* control, const QRect& clientRect)
{
    if (!control->Visible() || clientRect.isEmpty())
        return;
    invertFrame(control, clientRect, m_surface.rect());
    ShowNow(clientRect.translated(control->BoundsRect().topLeft()) & m_surface.rect());
    const auto up = std::find_if(m_frames.begin(), m_frames.end(),
                                 [control](const auto& frame) { return frame.first == control; });
    if (up != m_frames.end())
        m_frames.erase(up);
    else
        m_frames.emplace_back(control, clientRect);
}

bool TScrollBox::HasFocusFrame(const TGraphicControl* control) const
{
    return std::any_of(m_frames.begin(), m_frames.end(),
                       [control](const auto& frame) { return frame.first == control; });
}

void TScrollBox::invertFrame(const TGraphicControl* control, const QRect& clientRect,
                             const QRect& area)
{
    if (!control->Visible() || control->Destroying())
        return;
    const QRect bounds = control->BoundsRect();
    const QRect clip = bounds & area & m_surface.rect();
    if (clip.isEmpty())
        return;
    const QRect frame = clientRect.translated(bounds.topLeft());
    // Every other pixel counted from the control's corner; each border pixel is visited once,
    // corners included, so inverting twice restores every pixel.
    auto invert = [&](int x, int y) {
        if (((x - bounds.left()) + (y - bounds.top())) % 2 != 0 || !clip.contains(x, y))
            return;
        reinterpret_cast<QRgb*>(m_surface.scanLine(y))[x] ^= 0x00ffffffu;
    };
    for (int x = frame.left(); x <= frame.right(); ++x) {
        invert(x, frame.top());
        if (frame.bottom() != frame.top())
            invert(x, frame.bottom());
    }
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        invert(frame.left(), y);
        if (frame.right() != frame.left())
            invert(frame.right(), y);
    }
}

void TScrollBox::updateScrollRange()
{
    int right = 0;
    int bottom = 0;
    if (m_autoScroll) {
        const QPoint extent = controlsExtent();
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

QPoint TScrollBox::controlsExtent()
{
    // The class library's automatic range: the farthest right and bottom edge of any visible
    // control. Kept between flushes, so a hand-move step does not walk every control.
    if (m_extentStale) {
        m_extent = QPoint(0, 0);
        for (TGraphicControl* control : m_controls) {
            if (!control->Visible() || control->Destroying())
                continue;
            m_extent.rx() = std::max(m_extent.x(), control->Left() + control->Width());
            m_extent.ry() = std::max(m_extent.y(), control->Top() + control->Height());
        }
        m_extentStale = false;
    }
    return m_extent;
}

void TScrollBox::extentMoved(const QRect& oldBounds, const QRect& newBounds)
{
    if (m_extentStale)
        return;
    const QPoint oldEdge(oldBounds.left() + oldBounds.width(),
                         oldBounds.top() + oldBounds.height());
    const QPoint newEdge(newBounds.left() + newBounds.width(),
                         newBounds.top() + newBounds.height());
    // Growing is cheap to follow; a control that held an edge and drew back needs a new count.
    if ((oldEdge.x() >= m_extent.x() && newEdge.x() < oldEdge.x()) ||
        (oldEdge.y() >= m_extent.y() && newEdge.y() < oldEdge.y())) {
        m_extentStale = true;
        return;
    }
    m_extent.rx() = std::max(m_extent.x(), newEdge.x());
    m_extent.ry() = std::max(m_extent.y(), newEdge.y());
}

bool TScrollBox::event(QEvent* event)
{
    if (event->type() == FlushEventType) {
        m_flushPosted = false;
        FlushInvalid();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void TScrollBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool TScrollBox::viewportEvent(QEvent* event)
{
    if (m_devices->HandleViewportEvent(event))
        return true;
    switch (event->type()) {
    case QEvent::Resize: {
        m_surface = QImage(viewport()->size(), QImage::Format_RGB32);
        m_invalid = QRegion();
        render(m_surface.rect());
        updateScrollRange();
        return true;
    }
    case QEvent::Paint:
        showSurface(static_cast<QPaintEvent*>(event)->region());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is one more press.
        mousePress(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseRelease(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::ToolTip:
        return showHint(static_cast<QHelpEvent*>(event));
    case QEvent::ContextMenu:
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void TScrollBox::showSurface(const QRegion& region)
{
    QPainter painter(viewport());
    if (viewport()->devicePixelRatioF() == 1.0) {
        for (const QRect& rect : region)
            painter.drawImage(rect, m_surface, rect);
        return;
    }
    // Zoomed, each surface pixel becomes a block of screen pixels, with no smoothing. The whole
    // surface is drawn, clipped to each area, so every screen pixel takes the same surface pixel
    // whichever area it is repainted with: at fractional factors the blocks meet without seams.
    // A screen pixel that straddles the area's edge is inside Qt's own clip of the paint but may
    // not be inside the area: the clip reaches one pixel further, and Qt's clip still bounds it.
    for (const QRect& rect : region) {
        painter.setClipRect(rect.adjusted(-1, -1, 1, 1));
        painter.drawImage(QPoint(0, 0), m_surface);
    }
}

void TScrollBox::scrollContentsBy(int dx, int dy)
{
    for (TGraphicControl* control : m_controls)
        control->m_bounds.translate(dx, dy);
    m_extentStale = true;
    InvalidateRect(m_surface.rect());
}

void TScrollBox::mousePress(QMouseEvent* event)
{
    TMouseButton button;
    const QPoint point = event->position().toPoint();
    if (!toMouseButton(event->button(), button)) {
        m_pointer = point;
        return;
    }
    press(button, event->buttons(), event->modifiers(), point);
    m_devices->MousePressed(button, event->modifiers(), point, m_capture);
}

void TScrollBox::mouseMove(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    move(event->buttons(), event->modifiers(), point);
    m_devices->MouseMoved(event->modifiers(), point);
}

void TScrollBox::mouseRelease(QMouseEvent* event)
{
    TMouseButton button;
    const QPoint point = event->position().toPoint();
    if (!toMouseButton(event->button(), button)) {
        m_pointer = point;
        return;
    }
    release(button, event->modifiers(), point);
    m_devices->MouseReleased(button);
}

void TScrollBox::press(TMouseButton button, Qt::MouseButtons held, TShiftState shift,
                       QPoint point)
{
    m_pointer = point;
    if (TDragManager::Instance().InProgress())
        return;
    releaseLostLeftButton(button == TMouseButton::mbLeft ? Qt::NoButton : held);
    QToolTip::hideText();
    if (m_holdingMouse)
        return;
    QPointer<TGraphicControl> target = m_capture ? m_capture.data() : ControlAt(m_pointer);
    if (button == TMouseButton::mbLeft) {
        m_capture = target;
        m_holdingMouse = !target;
    }
    if (target && target->OnMouseDown) {
        const QPoint client = m_pointer - target->BoundsRect().topLeft();
        Guarded([&] { target->OnMouseDown(target, button, shift, client.x(), client.y()); });
    }
    updateCursor();
}

void TScrollBox::move(Qt::MouseButtons held, TShiftState shift, QPoint point)
{
    m_pointer = point;
    TDragManager& drag = TDragManager::Instance();
    if (drag.InProgress()) {
        drag.MouseMove(viewport()->mapToGlobal(point));
        return;
    }
    releaseLostLeftButton(held);
    if (m_holdingMouse)
        return;
    QPointer<TGraphicControl> target = m_capture ? m_capture.data() : ControlAt(m_pointer);
    if (target && target->OnMouseMove) {
        const QPoint client = m_pointer - target->BoundsRect().topLeft();
        Guarded([&] { target->OnMouseMove(target, shift, client.x(), client.y()); });
    }
    updateCursor();
}

void TScrollBox::release(TMouseButton button, TShiftState shift, QPoint point)
{
    m_pointer = point;
    TDragManager& drag = TDragManager::Instance();
    if (drag.InProgress()) {
        // The drag holds the mouse: no control sees the release that drops it.
        if (button != TMouseButton::mbMiddle)
            drag.Drop(viewport()->mapToGlobal(point));
        return;
    }
    if (m_holdingMouse) {
        m_holdingMouse = button != TMouseButton::mbLeft;
        return;
    }
    QPointer<TGraphicControl> target = m_capture ? m_capture.data() : ControlAt(m_pointer);
    if (button == TMouseButton::mbLeft)
        m_capture = nullptr;
    if (target && target->OnMouseUp) {
        const QPoint client = m_pointer - target->BoundsRect().topLeft();
        Guarded([&] { target->OnMouseUp(target, button, shift, client.x(), client.y()); });
    }
    updateCursor();
}

Qt::MouseButtons TScrollBox::heldForTranslated() const
{
    // A one-button board's hold comes while the real left button is down.
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) |
           (m_translatedLeft ? Qt::LeftButton : Qt::NoButton);
}

void TScrollBox::Press(TMouseButton button, TShiftState shift, QPoint point)
{
    if (button == TMouseButton::mbLeft)
        m_translatedLeft = true;
    press(button, heldForTranslated(), shift, point);
}

void TScrollBox::Move(TShiftState shift, QPoint point)
{
    move(heldForTranslated(), shift, point);
}

void TScrollBox::Release(TMouseButton button, TShiftState shift, QPoint point)
{
    if (button == TMouseButton::mbLeft)
        m_translatedLeft = false;
    release(button, shift, point);
}

void TScrollBox::CancelDrag()
{
    TDragManager::Instance().Cancel();
}

void TScrollBox::releaseLostLeftButton(Qt::MouseButtons held)
{
    // The left button's release went elsewhere (a modal box took the mouse meanwhile): what holds
    // the mouse gets it now, at the pointer, as the release it missed.
    if (held & Qt::LeftButton)
        return;
    m_holdingMouse = false;
    if (m_capture)
        ReleaseLeftButtonOf(m_capture);
}

bool TScrollBox::showHint(QHelpEvent* event)
{
    TGraphicControl* control = ControlAt(event->pos());
    if (!control || !control->ShowHint() || control->Hint().isEmpty() ||
        TDragManager::Instance().InProgress()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), control->Hint(), viewport(), control->BoundsRect());
    return true;
}

void TScrollBox::updateCursor()
{
    if (TDragManager::Instance().InProgress())
        return;
    TGraphicControl* control = m_capture ? m_capture.data() : ControlAt(m_pointer);
    viewport()->setCursor(QtCursorShape(control ? control->Cursor() : crDefault));
}

QPoint TScrollBox::PointerPosition() const
{
    return viewport()->mapToGlobal(m_pointer);
}

void TScrollBox::InsertControl(TGraphicControl* control)
{
    m_controls.push_back(control);
    m_extentStale = true;
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::RemoveControl(TGraphicControl* control)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end())
        return;
    m_controls.erase(it);
    m_extentStale = true;
    if (m_capture == control)
        m_capture = nullptr;
    m_frames.erase(std::remove_if(m_frames.begin(), m_frames.end(),
                                  [control](const auto& frame) { return frame.first == control; }),
                   m_frames.end());
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::MoveToFront(TGraphicControl* control)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end() || std::next(it) == m_controls.end())
        return;
    m_controls.erase(it);
    m_controls.push_back(control);
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::MoveToBack(TGraphicControl* control)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), control);
    if (it == m_controls.end() || it == m_controls.begin())
        return;
    m_controls.erase(it);
    m_controls.insert(m_controls.begin(), control);
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::ControlMoved(TGraphicControl* control, const QRect& oldBounds)
{
    if (!control->Visible())
        return;
    extentMoved(oldBounds, control->BoundsRect());
    InvalidateRect(oldBounds);
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::ControlShownOrHidden(TGraphicControl* control)
{
    m_extentStale = true;
    InvalidateRect(control->BoundsRect());
}

void TScrollBox::ControlCursorChanged(TGraphicControl* control)
{
    Q_UNUSED(control);
    updateCursor();
}

void TScrollBox::ReleaseLeftButtonOf(TGraphicControl* control)
{
    if (m_capture != control)
        return;
    m_capture = nullptr;
    if (control->OnMouseUp) {
        const QPoint client = m_pointer - control->BoundsRect().topLeft();
        Guarded([&] {
            control->OnMouseUp(control, TMouseButton::mbLeft, Qt::NoModifier, client.x(),
                               client.y());
        });
    }
}

} // namespace toolkit
