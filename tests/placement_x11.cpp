// SPDX-License-Identifier: GPL-3.0-or-later
// The laboratory window in a real X server, under the window manager the calling script started
// (named by BRENVIK_WINDOW_MANAGER: none, openbox or weston): where it is first seen, that it is
// never seen anywhere else, and that Qt's idea of its position agrees with the X server's.
// A watcher with a connection of its own records every position the server shows the window at.

#include "UBrenvikForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <poll.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> own(Reply* reply)
{
    return {reply, &std::free};
}

/// Every position at which the X server shows a window's client area while it is viewable.
class PositionWatcher
{
public:
    explicit PositionWatcher(xcb_window_t client) : m_client(client)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // The root's children show a manager's frame being mapped and moved; the client's own
        // events show it being reparented, mapped and moved within its frame.
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &rootEvents);
        const uint32_t clientEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_client, XCB_CW_EVENT_MASK, &clientEvents);
        sync();
        m_thread = std::thread([this] { run(); });
    }

    ~PositionWatcher()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_connection);
    }

    bool connected() const { return m_thread.joinable(); }

    std::vector<QPoint> seen() const
    {
        const std::lock_guard lock(m_mutex);
        return m_seen;
    }

    /// The client's position and its frame's extents now, asked of the server.
    std::optional<QPoint> position() const
    {
        const auto attributes = own(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, m_client), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            return std::nullopt;
        const auto reply = own(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, m_client, m_root, 0, 0),
            nullptr));
        return reply ? std::optional(QPoint(reply->dst_x, reply->dst_y)) : std::nullopt;
    }

    /// The manager's _NET_FRAME_EXTENTS on the client: left, right, top, bottom.
    QMargins frameExtents() const
    {
        static const char name[] = "_NET_FRAME_EXTENTS";
        const auto atom = own(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof(name) - 1, name), nullptr));
        const auto reply = own(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, m_client, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 16)
            return {};
        const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    }

private:
    /// Returns once the server has taken every request sent so far.
    void sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    void run()
    {
        pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (!m_stop) {
            poll(&descriptor, 1, 20);
            bool changed = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                changed = true;
                std::free(event);
            }
            if (changed)
                record();
        }
    }

    void record()
    {
        const std::optional<QPoint> now = position();
        if (!now)
            return;
        const std::lock_guard lock(m_mutex);
        if (m_seen.empty() || m_seen.back() != *now)
            m_seen.push_back(*now);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_client;
    std::thread m_thread;
    std::atomic_bool m_stop = false;
    mutable std::mutex m_mutex;
    std::vector<QPoint> m_seen;
};

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server");
        m_manager = qEnvironmentVariable("BRENVIK_WINDOW_MANAGER", QStringLiteral("none"));
    }

    void firstSeenWhereItStaysAndQtAgrees()
    {
        TBrenvikForm form;
        PositionWatcher watcher(xcb_window_t(form.winId()));
        QVERIFY(watcher.connected());
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.seen().empty(), 10000);
        // Whatever the program or the manager would still do to the window is done by then.
        QTest::qWait(1000);

        const std::vector<QPoint> seen = watcher.seen();
        const std::optional<QPoint> now = watcher.position();
        QVERIFY(now);
        // First seen where it stays, and never anywhere else. Weston places a Qt window twice
        // itself, now and then far enough apart for the watcher to see both (a bare Qt window of
        // this size settles where the second puts it, and the laboratory jumped so also when it
        // asked for no move after it was mapped): under Weston it may be seen once more, where
        // it stays.
        QStringList positions;
        for (const QPoint& point : seen)
            positions << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        const bool settledOnce = seen == std::vector{*now};
        const bool placedTwiceByWeston =
            m_manager == QLatin1String("weston") && seen.size() == 2 && seen.back() == *now;
        QVERIFY2(settledOnce || placedTwiceByWeston,
                 qPrintable(QStringLiteral("seen at ") + positions.join(QStringLiteral(", "))));

        // Qt's idea, the widget's and every mapping built on it, agree with the server.
        QCOMPARE(form.windowHandle()->position(), *now);
        QCOMPARE(form.geometry().topLeft(), *now);
        QCOMPARE(form.mapToGlobal(QPoint(38, 39)), *now + QPoint(38, 39));

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QMargins frame = watcher.frameExtents();
        const auto centred = [&screen](const QSize& size) {
            return QPoint((screen.width() - size.width()) / 2,
                          (screen.height() - size.height()) / 2);
        };
        if (m_manager == QLatin1String("none")) {
            QCOMPARE(*now, centred(form.size()));
        } else if (m_manager == QLatin1String("openbox")) {
            // The whole frame, title bar included, centred.
            QVERIFY(frame.top() > 0);
            const QPoint frameCorner = *now - QPoint(frame.left(), frame.top());
            QCOMPARE(frameCorner, centred(form.size().grownBy(frame)));
            QCOMPARE(form.frameGeometry().topLeft(), frameCorner);
        }
        // Weston places X windows itself: where, is its business.
    }

private:
    QString m_manager;
};

QTEST_MAIN(TestPlacement)
#include "placement_x11.moc"
