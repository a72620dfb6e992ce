// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpeedButton.h"

#include "TOverlayFrame.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace toolkit {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // Reached by Tab, never focused by a click.
    setFocusPolicy(Qt::TabFocus);
}

void TSpeedButton::SetGlyph(const QPixmap& glyph)
{
    m_glyph = glyph;
    setIcon(QIcon(glyph));
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the flat panel (raised under the pointer, sunken while down); the glyph
    // is drawn here, unscaled.
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (!m_glyph.isNull()) {
        const QSize glyph = m_glyph.deviceIndependentSize().toSize();
        QPoint place((width() - glyph.width()) / 2, (height() - glyph.height()) / 2);
        if (isDown() || isChecked())
            place += QPoint(1, 1);
        // Zoomed, the glyph is scaled by the window's pixel ratio; the painter Qt hands a widget
        // filters pixmaps smoothly, which greys the glyph's edges. Each glyph pixel is to become
        // a whole block, as the bench's pictures do.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(place, m_glyph);
    }
    // Reached with the keyboard, the button wears the ring the bench's objects wear: the style's
    // own focus tint is too faint to find the focus by.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        TOverlayFrame::PaintRing(painter, rect());
}

} // namespace toolkit
