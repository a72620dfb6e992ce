// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminal.h"

#include <cstdio>

namespace toolkit {

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void WriteToTerminal(std::FILE* stream, const QString& text)
{
    // The text is passed as an argument, not as the format, so a percent sign in it, as in "50%",
    // prints unchanged.
    std::fprintf(stream, "%s", text.toUtf8().constData());
    std::fflush(stream);
}

} // namespace toolkit
