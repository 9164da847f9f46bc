/*
 * Talks to the X server and its window manager over Qt's own xcb connection, for what Qt's window
 * calls leave out: tying one window to another, asking for activation on the player's behalf, and
 * reading which window is active. Each public function first fetches the connection and, without
 * one, does nothing or answers nullopt, so callers need not check the platform. Queries wait for
 * the server's reply, which is freed here.
 */
#include "windows/X11Desktop.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace X11Desktop {

namespace {

xcb_connection_t *connection()
{
    // Null when Qt runs on a platform other than X11, such as Wayland.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t *x, const char *name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t rootWindow(xcb_connection_t *x)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

// The window manager's name, as it tells it on its check window.
QByteArray windowManagerName(xcb_connection_t *x)
{
    const auto readWindowProperty = [x](xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        // The length counts 32-bit units: 64 of them read at most 256 bytes, and a longer value is
        // cut there.
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 64), nullptr);
        QByteArray value;
        if (reply && reply->format != 0)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    };
    const QByteArray check =
        readWindowProperty(rootWindow(x), atomNamed(x, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // A window id takes 4 bytes. A missing property reads as 0 bytes, and the empty name returned
    // then counts as a manager that places windows where asked.
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t checkWindow;
    std::memcpy(&checkWindow, check.constData(), sizeof checkWindow);
    return readWindowProperty(checkWindow, atomNamed(x, "_NET_WM_NAME"), atomNamed(x, "UTF8_STRING"));
}

// Weston's X window manager puts a window that belongs to another at an
// offset of its own from that one, not where the window asks to be: there
// the screens stay windows of their own.
bool placesOwnedWindowsWhereAsked(xcb_connection_t *x)
{
    // Being static, the answer is fetched once, on the first call, and kept for the rest of the
    // run.
    static const bool asked = windowManagerName(x) != "Weston WM";
    return asked;
}

// The source of a request as a task bar or pager, in the desktop's words.
constexpr uint32_t AskedByThePlayer = 2;

} // namespace

void SetTransientFor(QWindow *window, QWindow *owner)
{
    xcb_connection_t *x = connection();
    if (!x || !window || !owner || !placesOwnedWindowsWhereAsked(x))
        return;
    const xcb_window_t ownerId = static_cast<xcb_window_t>(owner->winId());
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    // xcb only queues requests; without the flush this one could sit in the buffer while the
    // program waits for events.
    xcb_flush(x);
}

void ActivateForPlayer(QWindow *window)
{
    xcb_connection_t *x = connection();
    if (!x || !window)
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window->winId());
    request.type = atomNamed(x, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = AskedByThePlayer;
    request.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root window with the substructure masks, the message reaches the window manager,
    // which listens there; request.window names the window to activate.
    xcb_send_event(x, 0, rootWindow(x), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(x);
}

std::optional<bool> GameIsActive()
{
    xcb_connection_t *x = connection();
    if (!x)
        return std::nullopt;
    const xcb_get_property_cookie_t asked =
        xcb_get_property(x, 0, rootWindow(x), atomNamed(x, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(x, asked, nullptr);
    std::optional<bool> ours;
    // Without a well-formed reply the result stays empty, meaning unknown rather than false, and
    // bringTopScreenForward() falls back on Qt's own active window.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == sizeof(xcb_window_t)) {
        const xcb_window_t active = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
        ours = false;
        for (const QWindow *window : QGuiApplication::topLevelWindows()) {
            // handle() is tested first because winId() would create a native window for a QWindow
            // that has none.
            if (window->handle() && static_cast<xcb_window_t>(window->winId()) == active)
                ours = true;
        }
    }
    std::free(reply);
    return ours;
}

} // namespace X11Desktop
