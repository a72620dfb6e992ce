// The program's entry: the application object, the laboratory window, the event loop.

#include "PlatformAttempts.h"
#include "TApplication.h"
#include "UBrenvikForm.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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
    std::fprintf(stderr, "brenvik: %s\n", attempts.Explanation().toLocal8Bit().constData());
    std::fflush(stderr);
    // Half-made, the application object cannot be taken down in order; leave at once.
    _exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[])
{
    defaultHandler = qInstallMessageHandler(startupMessage);
    toolkit::TApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);

    application.Initialize();
    application.SetTitle(QStringLiteral("Ηλεκτρική αγωγιμότητα"));
    application.CreateForm<TBrenvikForm>();
    return application.Run();
}
