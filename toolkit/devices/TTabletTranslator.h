// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QEvent;

namespace toolkit {

class IMouseInput;

/// @brief Turns a board's pen (a tablet stylus to Qt) into the workbench's mouse: its tip is the
/// left button and its side (barrel) buttons the right one, so a pen drag with the side button
/// held is the right-button drag. The eraser end does nothing.
class TTabletTranslator
{
public:
    explicit TTabletTranslator(IMouseInput& input) : m_input(input) {}

    /// Takes a tablet event whose position is in the workbench's pixels. A Qt built without
    /// tablet support has no such events: a pen is a mouse there, and this does nothing.
    void HandleTablet(const QEvent& tabletEvent);

private:
    IMouseInput& m_input;
    bool m_left = false;
    bool m_right = false;
};

} // namespace toolkit
