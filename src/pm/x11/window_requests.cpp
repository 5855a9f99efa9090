#include "pm/x11/window_requests.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstring>

namespace pm::x11 {
namespace {

constexpr std::uint32_t kToWindowManager = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;

void Drop(xcb_connection_t* c, xcb_void_cookie_t cookie) { xcb_discard_reply(c, cookie.sequence); }

xcb_client_message_event_t ClientMessage(xcb_window_t window, xcb_atom_t type) {
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    return event;
}

// SendEvent always carries 32 bytes, whatever the event's own size.
template <typename Event>
void SendTo(X11Atoms& atoms, xcb_window_t destination, std::uint32_t mask, const Event& event) {
    static_assert(sizeof(Event) <= 32);
    char wire[32] = {};
    std::memcpy(wire, &event, sizeof event);
    Drop(atoms.connection(), xcb_send_event_checked(atoms.connection(), 0, destination, mask, wire));
    xcb_flush(atoms.connection());
}

}  // namespace

void RequestActivate(X11Atoms& atoms, xcb_window_t window) {
    xcb_ewmh_connection_t& ewmh = atoms.ewmh;
    xcb_ewmh_request_change_active_window(&ewmh, 0, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME,
                                          XCB_WINDOW_NONE);
    xcb_flush(atoms.connection());
}

void RequestIconify(X11Atoms& atoms, xcb_window_t window) {
    xcb_client_message_event_t event = ClientMessage(window, atoms.wmChangeState);
    event.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
    SendTo(atoms, atoms.root(), kToWindowManager, event);
}

void RequestMaximized(X11Atoms& atoms, xcb_window_t window, bool maximized) {
    xcb_ewmh_connection_t& ewmh = atoms.ewmh;
    xcb_ewmh_request_change_wm_state(&ewmh, 0, window, maximized ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
                                     ewmh._NET_WM_STATE_MAXIMIZED_VERT, ewmh._NET_WM_STATE_MAXIMIZED_HORZ,
                                     XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(atoms.connection());
}

void RequestMoveResize(X11Atoms& atoms, xcb_window_t window, int x, int y, int width, int height) {
    const auto flags =
        xcb_ewmh_moveresize_window_opt_flags_t(XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y |
                                               XCB_EWMH_MOVERESIZE_WINDOW_WIDTH | XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
    // North-west gravity: (x, y) is where the frame's top left corner goes.
    xcb_ewmh_request_moveresize_window(&atoms.ewmh, 0, window, XCB_GRAVITY_NORTH_WEST,
                                       XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, flags, std::uint32_t(x), std::uint32_t(y),
                                       std::uint32_t(std::max(width, 1)), std::uint32_t(std::max(height, 1)));
    xcb_flush(atoms.connection());
}

void Withdraw(X11Atoms& atoms, xcb_window_t window) {
    Drop(atoms.connection(), xcb_unmap_window_checked(atoms.connection(), window));
    // ICCCM 4.1.4: the synthetic UnmapNotify also withdraws a minimised window.
    xcb_unmap_notify_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_UNMAP_NOTIFY;
    event.event = atoms.root();
    event.window = window;
    event.from_configure = 0;
    SendTo(atoms, atoms.root(), kToWindowManager, event);
}

void Map(X11Atoms& atoms, xcb_window_t window) {
    Drop(atoms.connection(), xcb_map_window_checked(atoms.connection(), window));
    xcb_flush(atoms.connection());
}

void RequestClose(X11Atoms& atoms, xcb_window_t window) {
    xcb_ewmh_connection_t& ewmh = atoms.ewmh;
    xcb_ewmh_request_close_window(&ewmh, 0, window, XCB_CURRENT_TIME, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(atoms.connection());
}

void SendDeleteWindow(X11Atoms& atoms, xcb_window_t window) {
    xcb_client_message_event_t event = ClientMessage(window, atoms.ewmh.WM_PROTOCOLS);
    event.data.data32[0] = atoms.wmDeleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    SendTo(atoms, window, XCB_EVENT_MASK_NO_EVENT, event);
}

void SendPing(X11Atoms& atoms, xcb_window_t window) {
    xcb_client_message_event_t event = ClientMessage(window, atoms.ewmh.WM_PROTOCOLS);
    event.data.data32[0] = atoms.ewmh._NET_WM_PING;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = window;
    SendTo(atoms, window, XCB_EVENT_MASK_NO_EVENT, event);
}

}  // namespace pm::x11
