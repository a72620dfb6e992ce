// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramEnd.h"

#include <QGuiApplication>
#include <QPointer>

#include <utility>
#include <vector>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace toolkit {

namespace {

struct Keeper
{
    QPointer<QObject> Context;
    std::function<void()> Keep;
};

std::vector<Keeper>& keepers()
{
    static std::vector<Keeper> all;
    return all;
}

void keepAll()
{
    // A keeper may be gone, or add another while it keeps.
    const std::vector<Keeper> now = keepers();
    for (const Keeper& keeper : now) {
        if (keeper.Context)
            keeper.Keep();
    }
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
int signalPipe[2] = {-1, -1};

void onSignal(int number)
{
    // Only what a signal handler may do: the loop hears of it through the pipe.
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void listenForSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        unsigned char number = 0;
        if (::read(signalPipe[0], &number, 1) != 1)
            return;
        keepAll();
        QCoreApplication::exit(128 + number);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        sigaction(number, &action, nullptr);
}
#endif

#ifdef Q_OS_WASM
// clang-format off
/// A page is never told it ends: it is hidden first (another tab, the tablet's home button, the
/// tab closing), and that is the moment to keep what the pupil did.
EM_JS(void, listenForThePageHidden, (), {
    const hidden = () => {
        if (document.visibilityState === "hidden")
            Module._brenvik_page_hidden();
    };
    document.addEventListener("visibilitychange", hidden);
    globalThis.addEventListener("pagehide", () => Module._brenvik_page_hidden());
});
// clang-format on
#endif

void listenOnce()
{
    static bool listening = false;
    if (listening || !qApp)
        return;
    listening = true;
    // Windows' end of session and the X session manager's save request both come this way.
    if (auto* gui = qobject_cast<QGuiApplication*>(qApp))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gui, [] { keepAll(); });
#if defined(Q_OS_WASM)
    listenForThePageHidden();
#elif defined(Q_OS_UNIX)
    listenForSignals();
#endif
}

} // namespace

void OnProgramEnd(QObject* context, std::function<void()> keep)
{
    listenOnce();
    std::erase_if(keepers(), [](const Keeper& keeper) { return !keeper.Context; });
    keepers().push_back({context, std::move(keep)});
}

} // namespace toolkit

#ifdef Q_OS_WASM
extern "C" EMSCRIPTEN_KEEPALIVE void brenvik_page_hidden()
{
    toolkit::keepAll();
}
#endif
