// SPDX-License-Identifier: GPL-3.0-or-later
#include "TOverlayFrame.h"

#include <QPainter>

namespace toolkit {

TOverlayFrame::TOverlayFrame(QWidget* viewport, Look look) : QWidget(viewport), m_look(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Shown once and then only moved: showing and hiding would tell assistive technology about a
    // widget that is no object of the workbench.
    setGeometry(QRect());
    show();
}

void TOverlayFrame::Frame(const QRect& rect)
{
    if (rect == m_framed)
        return;
    m_framed = rect;
    const int margin = m_look == Look::Ring ? RingWidth + 1 : 0;
    setGeometry(rect.isEmpty() ? QRect() : rect.adjusted(-margin, -margin, margin, margin));
    update();
}

void TOverlayFrame::PaintRing(QPainter& painter, const QRect& outer)
{
    const QColor ring(RingColour);
    for (int i = 0; i < RingWidth; ++i) {
        const QRect band = outer.adjusted(i, i, -i, -i);
        painter.fillRect(band.left(), band.top(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.bottom(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.top(), 1, band.height(), ring);
        painter.fillRect(band.right(), band.top(), 1, band.height(), ring);
    }
}

void TOverlayFrame::paintEvent(QPaintEvent*)
{
    if (m_framed.isEmpty())
        return;
    QPainter painter(this);
    if (m_look == Look::Ring) {
        // The outer two pixels of the widget; the pixel between ring and object stays as it is.
        PaintRing(painter, rect());
        return;
    }
    // Dots that show on any picture: black and white in turn along the edge.
    const QRect edge = rect();
    auto dot = [&painter](int x, int y) {
        painter.fillRect(x, y, 1, 1, (x + y) % 2 == 0 ? Qt::black : Qt::white);
    };
    for (int x = edge.left(); x <= edge.right(); ++x) {
        dot(x, edge.top());
        dot(x, edge.bottom());
    }
    for (int y = edge.top() + 1; y < edge.bottom(); ++y) {
        dot(edge.left(), y);
        dot(edge.right(), y);
    }
}

} // namespace toolkit
