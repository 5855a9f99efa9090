/*
 * Asks for changes to other programs' windows by sending client messages, apart from Map, which
 * uses a plain X request. The EWMH helpers address the window manager through screen 0's root; the
 * close and ping messages at the end go to the window itself. No function returns a result, so a
 * caller learns the effect by reading the window's state later. The flushes matter because xcb
 * otherwise holds requests in its buffer.
 */
#include "pm/x11/window_requests.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>

#include "pm/xcb/requests.h"

namespace pm::x11 {
using xcb::ClientMessage;
using xcb::Drop;
using xcb::kToWindowManager;
using xcb::SendEvent;

void RequestActivate(xcb::XServer& server, xcb_window_t window) {
    xcb_ewmh_connection_t& ewmh = server.ewmh;
    // The source type "other" marks the request as a pager's, standing for a direct user action,
    // which window managers tend to obey more readily than an application's own.
    xcb_ewmh_request_change_active_window(&ewmh, 0, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME,
                                          XCB_WINDOW_NONE);
    xcb_flush(server.connection());
}

void RequestIconify(xcb::XServer& server, xcb_window_t window) {
    // ICCCM's way to minimise: WM_CHANGE_STATE sent to the root, with the iconic state as its
    // first value.
    xcb_client_message_event_t event = ClientMessage(window, server.wmChangeState);
    event.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
    SendEvent(server, server.root(), kToWindowManager, event);
}

void RequestMaximized(xcb::XServer& server, xcb_window_t window, bool maximized) {
    xcb_ewmh_connection_t& ewmh = server.ewmh;
    // One message carries both directions, so the window manager can change them together.
    xcb_ewmh_request_change_wm_state(&ewmh, 0, window, maximized ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
                                     ewmh._NET_WM_STATE_MAXIMIZED_VERT, ewmh._NET_WM_STATE_MAXIMIZED_HORZ,
                                     XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(server.connection());
}

void RequestMoveResize(xcb::XServer& server, xcb_window_t window, int x, int y, int width, int height) {
    // The flags tell the window manager which of the four values to use, here all of them. Width
    // and height are raised to at least 1, while a negative x or y passes through the unsigned
    // cast with its bits unchanged: -10 travels as 4294967286.
    const auto flags =
        xcb_ewmh_moveresize_window_opt_flags_t(XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y |
                                               XCB_EWMH_MOVERESIZE_WINDOW_WIDTH | XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
    // North-west gravity: (x, y) is where the frame's top left corner goes.
    xcb_ewmh_request_moveresize_window(&server.ewmh, 0, window, XCB_GRAVITY_NORTH_WEST,
                                       XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, flags, std::uint32_t(x), std::uint32_t(y),
                                       std::uint32_t(std::max(width, 1)), std::uint32_t(std::max(height, 1)));
    xcb_flush(server.connection());
}

void Map(xcb::XServer& server, xcb_window_t window) {
    // The checked form ties an error to this cookie instead of the event queue, so it can be
    // dropped here.
    Drop(server.connection(), xcb_map_window_checked(server.connection(), window));
    xcb_flush(server.connection());
}

void RequestClose(xcb::XServer& server, xcb_window_t window) {
    xcb_ewmh_connection_t& ewmh = server.ewmh;
    xcb_ewmh_request_close_window(&ewmh, 0, window, XCB_CURRENT_TIME, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(server.connection());
}

void SendDeleteWindow(xcb::XServer& server, xcb_window_t window) {
    // The window's support is not checked here; WindowFacts::speaks(wmDeleteWindow) tells
    // beforehand.
    xcb_client_message_event_t event = ClientMessage(window, server.ewmh.WM_PROTOCOLS);
    event.data.data32[0] = server.wmDeleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers to the client that created the window.
    SendEvent(server, window, XCB_EVENT_MASK_NO_EVENT, event);
}

void SendPing(xcb::XServer& server, xcb_window_t window) {
    xcb_client_message_event_t event = ClientMessage(window, server.ewmh.WM_PROTOCOLS);
    event.data.data32[0] = server.ewmh._NET_WM_PING;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // The answer repeats these values, so this one tells which window replied.
    event.data.data32[2] = window;
    SendEvent(server, window, XCB_EVENT_MASK_NO_EVENT, event);
}

}  // namespace pm::x11
