// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace toolkit {

/// @brief Lets the mouse wheel pass a closed choice box by, to whatever scrolls around it: a
/// pupil who turns the wheel over a form means to scroll it, never to change a choice. The open
/// list of choices still scrolls with the wheel.
class TWheelPassesBy final : public QObject
{
    Q_OBJECT

public:
    /// Watches @p box for as long as it lives.
    static void Attach(QWidget& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace toolkit
