// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the application object, the laboratory window, the event loop.

#include "CommandLine.h"
#include "InputOptions.h"
#include "Language.h"
#include "PlatformAttempts.h"
#include "TApplication.h"
#include "TLanguageChoice.h"
#include "TSheetCompanion.h"
#include "TVoiceChoice.h"
#include "Terminal.h"
#include "UBrenvikForm.h"
#include "Zoom.h"

#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;
PlatformAttempts attempts;

/// Without a display Qt's platform plugin gives up with a fatal message and aborts, which leaves
/// a core dump and reads like a crash. The only fatal message while the application object is
/// being made is that one: say plainly what is missing and leave with an error instead.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        attempts.Note(message);
        defaultHandler(type, context, message);
        return;
    }
    toolkit::WriteToTerminal(stderr, QStringLiteral("brenvik: %1\n").arg(attempts.Explanation()));
    // Half-made, the application object cannot be taken down in order; leave at once.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the application object exists: --help, --version and a bad option need no
    // display, and a refusal comes before any window.
    const QStringList arguments = toolkit::ProgramArguments(argc, argv);
    // The desktop's languages, most wanted first (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    const CommandLine commandLine = ParseCommandLine(arguments, QLocale::system().uiLanguages());
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        toolkit::WriteToTerminal(stdout, commandLine.text);
        return EXIT_SUCCESS;
    case CommandLine::Action::Fail:
        toolkit::WriteToTerminal(stderr, commandLine.text);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    const StartOptions& startOptions = commandLine.options;
    // Before the application object, whose start may already have to explain a missing display.
    toolkit::UseLanguage(startOptions.language);
    // Every workbench reads it when it is made.
    toolkit::InputOptions().whiteboardHold = startOptions.whiteboard;

    // The window's class (WM_CLASS) comes from the name, whatever the program file is called,
    // so that the desktop entry's StartupWMClass matches; on Wayland the desktop file name is
    // the window's app_id, by which the dock finds the entry and its icon.
    QCoreApplication::setApplicationName(QStringLiteral("brenvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRENVIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BRENVIK_APP_ID));

    defaultHandler = qInstallMessageHandler(startupMessage);
    toolkit::TApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);

    toolkit::InstallLanguage(application);
    application.Initialize();
    application.SetTitle(toolkit::Tr("BrenvikForm", "Ηλεκτρική αγωγιμότητα"));
    TBrenvikForm* form = application.CreateForm<TBrenvikForm>();
    new TLanguageChoice(*form);
    auto* voice = new TVoiceChoice(*form);
    if (startOptions.voice)
        voice->StartOn();
    // Once the window exists, for `fit`, and before it is shown.
    toolkit::ApplyZoom({startOptions.zoom == StartOptions::Zoom::Fit, startOptions.zoomFactor},
                       *form);
    if (startOptions.worksheet) {
        // Made before the laboratory is shown, so that the two open side by side; shown (or the
        // waiting sheets offered) once the laboratory is on the screen.
        auto* companion = new TSheetCompanion(*form);
        companion->SetVoice(&voice->Voice());
#ifdef Q_OS_WASM
        // The page is the laboratory's alone: a sheet there would cover it. The pupil's sheet
        // from before is offered, and a new one opens with its button.
        QTimer::singleShot(0, companion, [companion] { companion->OfferWaiting(); });
#else
        QTimer::singleShot(0, companion, [companion] { companion->Start(); });
#endif
    }
    return application.Run();
}
