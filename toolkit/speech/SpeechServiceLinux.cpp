// SPDX-License-Identifier: GPL-3.0-or-later
// The system's speech on Linux: the program's speech module (QtSpeechModule.cpp), which brings
// Qt's text-to-speech and the desktop's speech service, loaded at the first use.

#include "SpeechService.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace toolkit {

namespace {

using OpenFunction = ISpeechService* (*)(const TSpeechReports*);

OpenFunction openFunction()
{
    // Beside the program in a build, and where the install rules put it relative to the
    // program. Never a folder from the environment.
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {program.path(), program.filePath(QStringLiteral(BRENVIK_MODULES_FROM_PROGRAM))}) {
        QLibrary module(QDir(folder).filePath(QStringLiteral(BRENVIK_SPEECH_MODULE)));
        if (auto function = reinterpret_cast<OpenFunction>(module.resolve("brenvik_open_speech")))
            return function; // the module stays loaded for as long as the program runs
    }
    return nullptr;
}

} // namespace

std::unique_ptr<ISpeechService> OpenSpeechService(TSpeechReports reports)
{
    static const OpenFunction open = openFunction();
    if (!open)
        return nullptr;
    return std::unique_ptr<ISpeechService>(open(&reports));
}

} // namespace toolkit
