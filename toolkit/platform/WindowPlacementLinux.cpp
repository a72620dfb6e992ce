// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <xcb/xcb.h>

// Positions and frames are in the X server's pixels, which are Qt's as long as Qt does not scale
// the program's windows.

namespace toolkit {

namespace {

// An xcb reply is allocated with malloc and belongs to whoever asked for it, so it must go back
// through free, not delete.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> own(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// Null before the application object exists and on any platform other than X; the functions below
// take that as their sign that there is no server to ask.
xcb_connection_t* xConnection()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The geometry reply also names the root of the window's screen. When the request fails, as for a
// window already destroyed, the reply is null and the result is XCB_WINDOW_NONE, which callers
// must check.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto geometry =
        own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

struct FrameAtoms
{
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

FrameAtoms internFrameAtoms(xcb_connection_t* connection)
{
    static constexpr std::array<std::string_view, 3> names{
        "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, 3> cookies{};
    // The three requests go out before the first reply is waited for, so they share one round trip
    // instead of taking three. The 0 asks the server to create a name it does not know yet.
    for (size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(names[i].size()), names[i].data());
    std::array<xcb_atom_t, 3> atoms{};
    for (size_t i = 0; i < names.size(); ++i) {
        const auto reply = own(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return {atoms[0], atoms[1], atoms[2]};
}

/// Whether the manager running on @p root says it answers the request for frame extents.
bool managerOffers(xcb_connection_t* connection, xcb_window_t root, const FrameAtoms& atoms)
{
    // The length is counted in 32-bit units, so up to 4096 atoms of the manager's list are read. A
    // root without the property answers with format 0, which the next check turns away.
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atoms.supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes: 240 bytes hold 60 atoms of 4 bytes.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(supported, supported + count, atoms.request) != supported + count;
}

std::optional<QMargins> readFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                         const FrameAtoms& atoms)
{
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atoms.extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // Four 32-bit numbers make 16 bytes. Until the manager has set the property the format is 0,
    // so RequestFrameExtents gets nothing here and looks again.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // left, right, top, bottom
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: a property of 3,
    // 5, 30, 6 becomes QMargins(3, 30, 5, 6).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

std::optional<QPoint> serverPosition(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = rootOf(connection, window);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    // Translating the window's own (0, 0) to the root counts in the frame a manager may have put
    // around it. The x and y of its geometry would be relative to that frame.
    const auto reply = own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

bool isProgramsTopLevel(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [id](const QWindow* window) {
        // The handle is tested first because winId() would create a native window for one that has
        // none yet.
        return window->handle() && xcb_window_t(window->winId()) == id;
    });
}

/// A report is a ConfigureNotify that was sent, not made by the server itself (whose own
/// reports Qt checks already): by the ICCCM it gives the window's position on the root.
class WindowManagerReportFilter final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        constexpr uint8_t sent = 0x80;
        // The top bit marks an event that a client sent, and has to be masked off before the type
        // is compared: a ConfigureNotify is 22, so it arrives as 0x16 from the server and as 0x96
        // when sent.
        if ((event->response_type & ~sent) != XCB_CONFIGURE_NOTIFY ||
            !(event->response_type & sent))
            return false;
        auto* report = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        if (report->event != report->window || !isProgramsTopLevel(report->window))
            return false;
        // This waits for the server's answer while Qt is handling the event. Without an answer the
        // report goes on with the position it came with.
        if (const auto real = serverPosition(xConnection(), report->window)) {
            report->x = int16_t(real->x());
            report->y = int16_t(real->y());
        }
        return false; // Qt reads the report, corrected
    }
};

} // namespace

bool CanPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::optional<QMargins> RequestFrameExtents(QWindow* window, std::chrono::milliseconds wait)
{
    xcb_connection_t* connection = xConnection();
    if (!connection || !window)
        return std::nullopt;
    // Here winId() is wanted for its side effect too: a window not shown yet gets its native
    // window, which the manager needs to be told about.
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    const FrameAtoms atoms = internFrameAtoms(connection);
    // Asked before sending, so that the caller does not sit out the whole wait under a manager
    // that will not answer.
    if (!managerOffers(connection, root, atoms))
        return std::nullopt;

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms.request;
    // The request names the window but goes to the root with these two masks, because that is
    // where a window manager listens.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    // Qt's own thread reads the connection's events, so the answer is looked for rather than
    // waited on; a manager answers within a round trip or two.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // The property is read before the clock is checked, so even a wait of zero gets one look.
        if (auto extents = readFrameExtents(connection, id, atoms))
            return extents;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The result is in Qt's logical pixels: a corner the server has at (300, 150) becomes (200, 100)
// at a device pixel ratio of 1.5. A window without a handle gives nothing, rather than being
// created by the question.
std::optional<QPoint> ServerPosition(const QWindow* window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection || !window || !window->handle())
        return std::nullopt;
    const std::optional<QPoint> native = serverPosition(connection, xcb_window_t(window->winId()));
    if (!native)
        return std::nullopt;
    // The server counts device pixels; Qt's positions are logical ones when the window is scaled.
    return (QPointF(*native) / window->devicePixelRatio()).toPoint();
}

QPoint ScreenPoint(const QWindow* window, const QPoint& clientPoint)
{
    if (const std::optional<QPoint> corner = ServerPosition(window))
        return *corner + clientPoint;
    return window ? window->mapToGlobal(clientPoint) : clientPoint;
}

void TellQtTheServerPosition(QWindow* window)
{
    xcb_connection_t* connection = xConnection();
    const std::optional<QPoint> logical = ServerPosition(window);
    // Having a position also proves that the connection, the window and its handle exist, so the
    // code below uses them unchecked.
    if (!logical || *logical == window->position())
        return;
    // The report speaks the server's device pixels, as a window manager's would.
    const auto id = xcb_window_t(window->winId());
    // Asked again in device pixels, since the logical position has been divided and rounded and
    // cannot be turned back exactly.
    const std::optional<QPoint> real = serverPosition(connection, id);
    const auto size =
        own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!real || !size)
        return;
    xcb_configure_notify_event_t report{};
    report.response_type = XCB_CONFIGURE_NOTIFY;
    report.event = report.window = xcb_window_t(window->winId());
    report.above_sibling = XCB_WINDOW_NONE;
    report.x = int16_t(real->x());
    report.y = int16_t(real->y());
    // The window's present size is repeated, so that Qt sees a move and not a resize.
    report.width = size->width;
    report.height = size->height;
    xcb_send_event(connection, 0, report.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&report));
    // No reply is waited for after this, so without the flush the report could stay in xcb's
    // output buffer.
    xcb_flush(connection);
}

void CorrectWindowManagerReports()
{
    static bool installed = false;
    // The flag is set only once a connection is found, so a call made too early, before the
    // application object exists, does not prevent a later one from installing the filter.
    if (installed || !xConnection())
        return;
    installed = true;
    // Qt does not take ownership of a native event filter; being static, it outlives this call.
    static WindowManagerReportFilter filter;
    qGuiApp->installNativeEventFilter(&filter);
}

} // namespace toolkit
