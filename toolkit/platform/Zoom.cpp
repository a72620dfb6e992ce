// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

/// What a window manager adds around the client area; it is known only once the window is
/// mapped, so the class library's own frame and caption stand in for it.
[[maybe_unused]] constexpr QSize FrameAllowance(8, 34);

double desktopScale()
{
    // Qt reads QT_SCALE_FACTOR once, at start; the zoom multiplies it rather than replacing it.
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0.0 ? factor : 1.0;
}

} // namespace

double FitZoom(const QSize& available, const QSize& client, const QSize& frame)
{
    if (client.isEmpty())
        return MinZoom;
    const double across = double(available.width() - frame.width()) / client.width();
    const double down = double(available.height() - frame.height()) / client.height();
    const double fits = std::floor(std::min(across, down) * 100.0) / 100.0;
    return std::clamp(fits, MinZoom, MaxZoom);
}

void SetZoom(double factor)
{
    // Qt's own high-DPI scaling does the work: logical geometry stays, device pixels multiply.
    // Its public switch is read only when the application starts, before a screen is known,
    // which `fit` needs; the same setting is made here once the screens are there.
    QHighDpiScaling::setGlobalFactor(desktopScale() * std::clamp(factor, MinZoom, MaxZoom));
}

void ApplyZoom(const TZoomRequest& request, const QWidget& mainWindow)
{
#ifdef Q_OS_WASM
    // In the browser the page's own zoom (the browser's, the system's display scale) enlarges
    // the laboratory, drawn sharp at the page's pixel ratio. A factor of Qt's on top of it
    // leaves the page's pointer and fingers off their targets (Qt 6.4's WebAssembly platform),
    // so the request is left to the page.
    Q_UNUSED(request);
    Q_UNUSED(mainWindow);
#else
    double factor = request.factor;
    if (request.fit) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        factor = FitZoom(screen->availableGeometry().size(), mainWindow.size(), FrameAllowance);
    }
    if (factor != MinZoom)
        SetZoom(factor);
#endif
}

} // namespace toolkit
