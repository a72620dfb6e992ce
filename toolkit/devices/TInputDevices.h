// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IInputDevice.h"
#include "TTabletTranslator.h"
#include "TTouchTranslator.h"
#include "TWhiteboardHold.h"
#include "Types.h"

#include <QObject>
#include <QPoint>
#include <memory>

class QEvent;
class QWidget;

namespace toolkit {

class IMouseInput;
class TScrollBox;

/// @brief Every input device of the workbench other than the mouse, translated into mouse input
/// for its routing: a finger, a board's pen, and (with the start option) a one-button board's
/// still left hold.
///
/// Touch and tablet events are taken on the workbench's viewport, so Qt makes no mouse events of
/// its own out of them. The jitter tolerance follows the screen the viewport is on.
class TInputDevices : public QObject, public IInputDevice
{
    Q_OBJECT

public:
    TInputDevices(QWidget* viewport, IMouseInput& input);
    ~TInputDevices() override;

    /// Gives @p box its devices, which then live as long as it does.
    static void AttachTo(TScrollBox& box);
    /// The devices of @p box, if it has them.
    static const TInputDevices* Of(const TScrollBox& box);

    /// Takes a touch or tablet event that came to the viewport; false for any other event.
    bool ViewportEvent(QEvent* event) override;
    void MouseHandled(const TMouseInput& input, bool onControl) override;

    const TTouchTranslator& Touch() const { return m_touch; }

private:
    void followScreen();

    QWidget* m_viewport;
    TTouchTranslator m_touch;
    TTabletTranslator m_tablet;
    std::unique_ptr<TWhiteboardHold> m_whiteboard;
};

} // namespace toolkit
