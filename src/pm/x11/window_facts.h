// What the window actions need to know about other programs' windows, read
// for many windows at once: every request is sent first and the replies are
// collected after, so a list of any length costs one round trip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pm/xcb/x_server.h"

namespace pm::x11 {

// ICCCM WM_STATE as the window manager set it; Absent when it has not.
enum class WmState { Absent, Withdrawn, Normal, Iconic };

struct WindowFacts {
    xcb_window_t window = XCB_WINDOW_NONE;
    bool exists = false;
    bool mapped = false;
    WmState wmState = WmState::Absent;
    std::string title;          // UTF-8: _NET_WM_NAME, else WM_NAME
    std::uint32_t pid = 0;      // _NET_WM_PID, 0 when not set
    std::string clientMachine;  // WM_CLIENT_MACHINE
    std::vector<xcb_atom_t> netWmState;
    std::vector<xcb_atom_t> protocols;  // WM_PROTOCOLS

    bool hasState(xcb_atom_t atom) const;
    bool speaks(xcb_atom_t protocol) const;
};

// The window manager's _NET_CLIENT_LIST, oldest window first.
std::vector<xcb_window_t> ReadClientList(const xcb::XServer& server);

std::vector<WindowFacts> ReadWindowFacts(const xcb::XServer& server, const std::vector<xcb_window_t>& windows);
WindowFacts ReadWindowFacts(const xcb::XServer& server, xcb_window_t window);

// A window's place on the root with the window manager's frame around it
// (_NET_FRAME_EXTENTS), and those extents (left, right, top, bottom).
struct OuterGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t left = 0, right = 0, top = 0, bottom = 0;
};
std::optional<OuterGeometry> ReadOuterGeometry(const xcb::XServer& server, xcb_window_t window);

// The atoms of the root's _NET_SUPPORTED.
std::vector<xcb_atom_t> ReadSupported(const xcb::XServer& server);

}  // namespace pm::x11
