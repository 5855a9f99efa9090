/*
 * Builds the X events that backends send. Withdraw queues the unmap first and the synthetic event
 * after it, and the flush inside SendEvent pushes out both.
 */
#include "pm/xcb/requests.h"

namespace pm::xcb {

xcb_client_message_event_t ClientMessage(xcb_window_t window, xcb_atom_t type) {
    xcb_client_message_event_t event;
    // Clears the data and padding as well, because SendEvent copies the whole struct onto the
    // wire, including whatever the caller leaves unset.
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    return event;
}

void Withdraw(const XServer& server, xcb_window_t window) {
    Drop(server.connection(), xcb_unmap_window_checked(server.connection(), window));
    // ICCCM 4.1.4: the synthetic UnmapNotify also withdraws a minimised window.
    xcb_unmap_notify_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_UNMAP_NOTIFY;
    event.event = server.root();
    event.window = window;
    event.from_configure = 0;
    SendEvent(server, server.root(), kToWindowManager, event);
}

}  // namespace pm::xcb
