// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

/// @brief Start options that change how the input devices are read. Set once at start-up,
/// before the first workbench is made; every workbench reads them when it is made.
struct TInputOptions
{
    /// A still left hold on a control becomes the right-button drag (boards with one button).
    bool whiteboardHold = false;
};

TInputOptions& InputOptions();

} // namespace toolkit
