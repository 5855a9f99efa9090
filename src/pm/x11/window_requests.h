// The requests that act on another program's window, sent the EWMH and
// ICCCM way (to the window manager through the root window where the
// standards say so). None waits for a reply; errors about a window that has
// gone meanwhile are dropped rather than reported.
#pragma once

#include "pm/xcb/x_server.h"

namespace pm::x11 {

// Raises, focuses and un-minimises the window (as a pager does).
void RequestActivate(xcb::XServer& server, xcb_window_t window);
void RequestIconify(xcb::XServer& server, xcb_window_t window);
void RequestMaximized(xcb::XServer& server, xcb_window_t window, bool maximized);
// Places the window's frame at (x, y) on the root and sizes its client area
// to width x height.
void RequestMoveResize(xcb::XServer& server, xcb_window_t window, int x, int y, int width, int height);
void Map(xcb::XServer& server, xcb_window_t window);
// _NET_CLOSE_WINDOW through the window manager.
void RequestClose(xcb::XServer& server, xcb_window_t window);
// WM_DELETE_WINDOW straight to the window, for windows no manager holds.
void SendDeleteWindow(xcb::XServer& server, xcb_window_t window);
// _NET_WM_PING straight to the window; the answer comes back on the root.
void SendPing(xcb::XServer& server, xcb_window_t window);

}  // namespace pm::x11
