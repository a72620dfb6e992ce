// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace toolkit {

/// @brief Calls @p keep, on the main thread, when the program is told to end otherwise than by
/// its window closing: the desktop's session ending, and on Linux SIGTERM, SIGHUP or SIGINT,
/// after which the event loop is left as if the last window had closed, without a question and
/// with the signal's status (128 + its number); in the browser, the page being hidden (another
/// tab, the tablet's home button, the tab closing), after which the page goes on. Until
/// @p context is destroyed.
///
/// Until the first call the signals keep their usual effect.
void OnProgramEnd(QObject* context, std::function<void()> keep);

} // namespace toolkit
