// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMenuDirection.h"

#include "Language.h"

#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace toolkit {

namespace {

/// The desktop's style, with a right-to-left item's text aligned to the right. The styles place
/// the icon and the text's area mirrored but leave the text at the area's left, because the
/// painter they are handed reads left to right whatever the widget does.
class RightToLeftMenuItems final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_MenuItem || option->direction != Qt::RightToLeft) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setLayoutDirection(Qt::RightToLeft);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
};

} // namespace

void SetMenuTextDirection(QMenu& menu)
{
    menu.setLayoutDirection(TextDirection());
    // Once for a menu whose language changes back and forth: the style does nothing left to right.
    if (TextDirection() != Qt::RightToLeft || dynamic_cast<RightToLeftMenuItems*>(menu.style()))
        return;
    auto* style = new RightToLeftMenuItems;
    style->setParent(&menu);
    menu.setStyle(style);
}

void OpenMenu(QMenu& menu, const QPoint& at)
{
#ifdef Q_OS_WASM
    menu.popup(at);
#else
    menu.exec(at);
#endif
}

} // namespace toolkit
