// The requests that act on another program's window, sent the EWMH and
// ICCCM way (to the window manager through the root window where the
// standards say so). None waits for a reply; errors about a window that has
// gone meanwhile are dropped rather than reported.
#pragma once

#include "pm/x11/x11_atoms.h"

namespace pm::x11 {

// Raises, focuses and un-minimises the window (as a pager does).
void RequestActivate(X11Atoms& atoms, xcb_window_t window);
void RequestIconify(X11Atoms& atoms, xcb_window_t window);
void RequestMaximized(X11Atoms& atoms, xcb_window_t window, bool maximized);
// Places the window's frame at (x, y) on the root and sizes its client area
// to width x height.
void RequestMoveResize(X11Atoms& atoms, xcb_window_t window, int x, int y, int width, int height);
// Unmaps the window and tells the window manager to let go of it.
void Withdraw(X11Atoms& atoms, xcb_window_t window);
void Map(X11Atoms& atoms, xcb_window_t window);
// _NET_CLOSE_WINDOW through the window manager.
void RequestClose(X11Atoms& atoms, xcb_window_t window);
// WM_DELETE_WINDOW straight to the window, for windows no manager holds.
void SendDeleteWindow(X11Atoms& atoms, xcb_window_t window);
// _NET_WM_PING straight to the window; the answer comes back on the root.
void SendPing(X11Atoms& atoms, xcb_window_t window);

}  // namespace pm::x11
