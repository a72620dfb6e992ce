// SPDX-License-Identifier: GPL-3.0-or-later
// The system's speech on Linux: the program's speech module (QtSpeechModule.cpp), which brings
// Qt's text-to-speech and the desktop's speech service, loaded at the first use.

#include "SpeechService.h"

#include "ProgramModules.h"

namespace toolkit {

namespace {

using OpenFunction = ISpeechService* (*)(const TSpeechReports*);

OpenFunction openFunction()
{
    return reinterpret_cast<OpenFunction>(
        ProgramModuleFunction(QStringLiteral(BRENVIK_SPEECH_MODULE), "brenvik_open_speech"));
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
