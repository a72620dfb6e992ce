// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Types.h"

#include <QPointer>
#include <QWidget>

class QHelpEvent;

namespace toolkit {

class TGraphicControl;

/// The Qt cursor shape that stands for a toolkit cursor.
Qt::CursorShape QtCursorShape(TCursor cursor);

/// @brief Shows on a widget what the pointer is over: the cursor shape and the hint of a control.
///
/// Which control that is, the caller decides.
class TPointerFeedback
{
public:
    explicit TPointerFeedback(QWidget* widget) : m_widget(widget) {}

    /// The cursor of @p control, or the default cursor for none.
    void ShowCursorOf(const TGraphicControl* control);
    /// Answers a tool-tip request with the hint of @p control; with no control, or one without a
    /// hint to show, hides any hint and ignores the request.
    void ShowHintOf(const TGraphicControl* control, QHelpEvent* request);
    void HideHint();

private:
    QPointer<QWidget> m_widget;
};

} // namespace toolkit
