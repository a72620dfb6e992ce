// The program's entry: the application object, the laboratory window, the event loop.

#include "InputOptions.h"
#include "TApplication.h"
#include "UBrenvikForm.h"
#include "Zoom.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

/// Without a display Qt's platform plugin gives up with a fatal message and aborts, which leaves
/// a core dump and reads like a crash. The only fatal message while the application object is
/// being made is that one: say plainly what is missing and leave with an error instead.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        defaultHandler(type, context, message);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray reason = display.isEmpty()
                                  ? QByteArrayLiteral("no display: DISPLAY is not set")
                                  : "cannot connect to display \"" + display + '"';
    std::fprintf(stderr,
                 "brenvik: %s. The program needs a graphical desktop (an X display) to show its "
                 "window.\n",
                 reason.constData());
    std::fflush(stderr);
    // Half-made, the application object cannot be taken down in order; leave at once.
    _exit(EXIT_FAILURE);
}

struct StartOptions
{
    bool whiteboard = false;
    toolkit::TZoomRequest zoom;
};

/// `--whiteboard` and `--zoom N|fit` (also `--zoom=N`); anything else is left alone. On a bad
/// factor: a one-line message and the process ends with status 2.
StartOptions readStartOptions(const QStringList& arguments)
{
    StartOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--whiteboard")) {
            options.whiteboard = true;
            continue;
        }
        QString value;
        if (argument == QLatin1String("--zoom") && i + 1 < arguments.size())
            value = arguments[++i];
        else if (argument.startsWith(QLatin1String("--zoom=")))
            value = argument.mid(7);
        else
            continue;
        bool ok = false;
        const double factor = value.toDouble(&ok);
        if (value == QLatin1String("fit")) {
            options.zoom.fit = true;
        } else if (ok && factor >= toolkit::MinZoom && factor <= toolkit::MaxZoom) {
            options.zoom = {false, factor};
        } else {
            std::fprintf(stderr, "brenvik: --zoom takes a factor from 1 to 4 (such as 1.5), or fit\n");
            std::exit(2);
        }
    }
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    defaultHandler = qInstallMessageHandler(startupMessage);
    toolkit::TApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);

    const StartOptions options = readStartOptions(application.arguments());
    toolkit::InputOptions().whiteboardHold = options.whiteboard;

    application.Initialize();
    application.SetTitle(QStringLiteral("Ηλεκτρική αγωγιμότητα"));
    const TBrenvikForm* form = application.CreateForm<TBrenvikForm>();
    toolkit::ApplyZoom(options.zoom, *form);
    return application.Run();
}
