// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary arguments to the command-line reader, as main() gets them: the bytes split at
// each NUL into arguments, after the program's own name.
#include "CommandLine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList arguments{QStringLiteral("brenvik")};
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.isEmpty()) {
        for (const QByteArray& argument : bytes.split('\0'))
            arguments << QString::fromLocal8Bit(argument);
    }
    const CommandLine result = ParseCommandLine(arguments);
    switch (result.action) {
    case CommandLine::Action::Run:
        // A zoom that is taken lies in its range.
        if (result.options.zoom == StartOptions::Zoom::Factor &&
            !(result.options.zoomFactor >= StartOptions::MinimumZoom &&
              result.options.zoomFactor <= StartOptions::MaximumZoom))
            __builtin_trap();
        break;
    case CommandLine::Action::Fail: {
        // One line of error, whatever the arguments held, then the usage in the program's own
        // language (the only one built in here); after an unknown language, that line alone.
        const QString rest = result.text.section(QLatin1Char('\n'), 1);
        if (!result.text.startsWith(QLatin1String("brenvik: ")) ||
            !(rest.isEmpty() || rest.startsWith(QStringLiteral("Χρήση: brenvik [επιλογές]\n"))))
            __builtin_trap();
        break;
    }
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        if (result.text.isEmpty())
            __builtin_trap();
        break;
    }
    return 0;
}
