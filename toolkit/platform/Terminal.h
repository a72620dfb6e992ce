// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

namespace toolkit {

/// @brief The program's arguments as the system gave them, read before the application object
/// exists. On Windows they come in UTF-16, whatever the console's code page.
QStringList ProgramArguments(int argc, char* argv[]);

/// @brief Writes @p text, in UTF-8, to stdout or stderr. On Windows a windowed program has none
/// of its own: there it writes to the console it was started from, if any.
void WriteToTerminal(std::FILE* stream, const QString& text);

} // namespace toolkit
