// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace toolkit {

/// @brief Asks the desktop whether a screen reader is running (on Linux the accessibility bus's
/// ScreenReaderEnabled, on Windows the system's screen reader flag). Returns at once; @p answer
/// is called later on @p context's thread, while @p context lives, or never if the desktop does
/// not answer.
void AskWhetherScreenReaderRuns(QObject* context, std::function<void(bool running)> answer);

} // namespace toolkit
