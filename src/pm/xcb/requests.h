// Requests every X11 backend sends alike. None waits for a reply; errors
// about a window that has gone meanwhile are dropped rather than reported.
#pragma once

#include <xcb/xcb.h>

#include <cstring>

#include "pm/xcb/x_server.h"

namespace pm::xcb {

// The mask of events meant for the window manager, sent to the root.
inline constexpr std::uint32_t kToWindowManager =
    XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;

// Forgets the answer to a checked request: an error is dropped.
inline void Drop(xcb_connection_t* c, xcb_void_cookie_t cookie) { xcb_discard_reply(c, cookie.sequence); }

// A 32-bit client message of `type` about `window`, data still to fill.
xcb_client_message_event_t ClientMessage(xcb_window_t window, xcb_atom_t type);

// Sends and flushes. SendEvent always carries 32 bytes, whatever the
// event's own size.
template <typename Event>
void SendEvent(const XServer& server, xcb_window_t destination, std::uint32_t mask, const Event& event) {
    static_assert(sizeof(Event) <= 32);
    char wire[32] = {};
    std::memcpy(wire, &event, sizeof event);
    Drop(server.connection(), xcb_send_event_checked(server.connection(), 0, destination, mask, wire));
    xcb_flush(server.connection());
}

// Unmaps the window and tells the window manager to let go of it (ICCCM
// withdraw), also when it is minimised.
void Withdraw(const XServer& server, xcb_window_t window);

}  // namespace pm::xcb
