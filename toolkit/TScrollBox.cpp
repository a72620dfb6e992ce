/*
 * Runs a scrolling surface of windowless controls. Qt events arrive through the viewport: mouse
 * events are translated and handed to m_mouse, while a paint event only copies pixels from
 * m_picture. Changes to controls come back as rectangles that gather in m_repaints, whose callback
 * flush() settles the scroll ranges, paints the area into the picture and asks Qt to show it.
 * Control bounds are kept in viewport pixels, so scrolling shifts the bounds themselves.
 */
#include "TScrollBox.h"

#include "TDragManager.h"
#include "TGraphicControl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace toolkit {

namespace {

// Gives false and leaves @p button as it was for a button outside these three, and for
// Qt::NoButton, which a move carries.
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
    // Paint events cover their whole region with opaque pixels from the picture, so Qt need not
    // erase the viewport first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBorderStyle(m_borderStyle);
    // InvalidateRect() clips to the picture, so it needs a size from the start. A new QImage has
    // undefined pixels, hence the fill.
    m_picture.Resize(viewport()->size());
    m_picture.Image().fill(m_color);
}

TScrollBox::~TScrollBox()
{
    TDragManager::Instance().Forget(this);
    // A control owned by another object can outlive this box; without this it would keep a
    // dangling parent.
    for (TGraphicControl* control : m_order.Controls())
        control->m_parent = nullptr;
    m_order.Clear();
    // The owned controls go before the surface they would otherwise report to.
    const auto owned = findChildren<TGraphicControl*>(Qt::FindDirectChildrenOnly);
    // Left to QObject's own child cleanup, they would go only after m_order, m_picture and
    // m_repaints had been destroyed.
    qDeleteAll(owned);
}

void TScrollBox::SetAutoScroll(bool on)
{
    m_autoScroll = on;
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // When scrolling is off both ranges become 0 to 0, which takes a scrolled workbench back to
    // its origin through scrollContentsBy().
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
    InvalidateRect(m_picture.Rect());
}

void TScrollBox::InvalidateRect(const QRect& rect)
{
    m_repaints.Add(rect & m_picture.Rect());
}

void TScrollBox::RepaintNow(const QRect& rect)
{
    const QRect visible = rect & m_picture.Rect();
    if (visible.isEmpty())
        return;
    paint(visible);
    ShowNow(visible);
}

// repaint() runs the paint event before it returns, unlike the update() in flush(). The picture
// must therefore already hold the new pixels.
void TScrollBox::ShowNow(const QRect& rect)
{
    if (!rect.isEmpty() && viewport()->isVisible())
        viewport()->repaint(rect);
}

void TScrollBox::flush(const QRegion& invalid)
{
    // Comes before painting, and even with nothing invalid: a shrinking range can shift every
    // control through scrollContentsBy(), and painting first would draw them at places they then
    // leave.
    updateScrollRange();
    if (invalid.isEmpty())
        return;
    paint(invalid);
    viewport()->update(invalid);
}

void TScrollBox::paint(const QRegion& region)
{
    m_picture.Paint(region, m_order, m_color, m_frames);
}

void TScrollBox::ToggleFocusFrame(TGraphicControl* control, const QRect& clientRect)
{
    ShowNow(m_frames.Toggle(m_picture.Image(), control, clientRect));
}

// The extent is measured in viewport pixels, so the scroll value is added to get back to
// unscrolled ones. With a 400 pixel wide viewport scrolled by 100 and the rightmost edge at 450,
// right is 550 and the range 0 to 150.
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
    switch (event->type()) {
    case QEvent::Resize:
        m_picture.Resize(viewport()->size());
        // The whole new picture is painted next, which covers whatever was pending. It cannot wait
        // for a flush, since a paint event may copy the picture first.
        m_repaints.Clear();
        paint(m_picture.Rect());
        updateScrollRange();
        return true;
    case QEvent::Paint: {
        QPainter painter(viewport());
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            painter.drawImage(rect, m_picture.Image(), rect);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(event);
    case QEvent::ToolTip:
        m_mouse.ShowHint(static_cast<QHelpEvent*>(event));
        return true;
    // Swallowed, so a right press on a control does not also bring up a menu of an enclosing
    // widget.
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
    // Qt reports the buttons as they are after the event: set in a left press, already clear in
    // its release.
    input.LeftHeld = mouse->buttons().testFlag(Qt::LeftButton);
    // Buttons the workbench does not know are not passed on.
    if (input.Action == TMouseAction::maMove || toMouseButton(mouse->button(), input.Button))
        m_mouse.Handle(input);
    return true;
}

// Writes the bounds directly and moves hidden controls too, so they are in place when shown.
// Scrolling from 0 to 30 gives dy -30: a control at 50 goes to 20, and updateScrollRange() adds
// the 30 back.
void TScrollBox::scrollContentsBy(int dx, int dy)
{
    for (TGraphicControl* control : m_order.Controls())
        control->m_bounds.translate(dx, dy);
    m_extent.Recount();
    InvalidateRect(m_picture.Rect());
}

void TScrollBox::InsertControl(TGraphicControl* control)
{
    m_order.Append(control);
    m_extent.Recount();
    InvalidateRect(control->BoundsRect());
}

// A control not in the order is ignored. Its bounds are read at the end, so it must still be alive
// here; the later repaint no longer finds it in m_order.
void TScrollBox::RemoveControl(TGraphicControl* control)
{
    if (!m_order.Remove(control))
        return;
    m_extent.Recount();
    m_mouse.Forget(control);
    m_frames.Forget(control);
    InvalidateRect(control->BoundsRect());
}

// Stacking does not alter the extent, so a repaint is enough, and only if the order really
// changed.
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

// A hidden control leaves no pixels to refresh; ControlShownOrHidden() recounts the extent when it
// appears.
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
