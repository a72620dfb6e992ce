// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPointerFeedback.h"

#include "TGraphicControl.h"

#include <QHelpEvent>
#include <QToolTip>

namespace toolkit {

// Turns a control's cursor and hint into Qt's cursor shape and tool tip on one widget. Toolkit
// cursors without a case here show as the arrow.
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

void TPointerFeedback::ShowCursorOf(const TGraphicControl* control)
{
    if (m_widget)
        m_widget->setCursor(QtCursorShape(control ? control->Cursor() : crDefault));
}

void TPointerFeedback::ShowHintOf(const TGraphicControl* control, QHelpEvent* request)
{
    if (!control || !control->ShowHint() || control->Hint().isEmpty()) {
        HideHint();
        request->ignore();
        return;
    }
    // The bounds, in the widget's pixels, limit the tip: Qt hides it once the pointer leaves that
    // rectangle.
    QToolTip::showText(request->globalPos(), control->Hint(), m_widget, control->BoundsRect());
}

void TPointerFeedback::HideHint()
{
    QToolTip::hideText();
}

} // namespace toolkit
