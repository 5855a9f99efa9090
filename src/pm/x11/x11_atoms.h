// The atoms the window actions use on Qt's own xcb connection (see
// hook::QtConnection), so that they need no second connection.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <memory>

namespace pm::x11 {

// The EWMH atoms and the few ICCCM ones xcb-ewmh does not carry, interned
// together in one round trip.
struct X11Atoms {
    xcb_ewmh_connection_t ewmh{};
    xcb_atom_t wmDeleteWindow = XCB_ATOM_NONE;
    xcb_atom_t wmChangeState = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;

    static std::unique_ptr<X11Atoms> Intern(xcb_connection_t* c);
    X11Atoms() = default;
    ~X11Atoms();
    X11Atoms(const X11Atoms&) = delete;
    X11Atoms& operator=(const X11Atoms&) = delete;

    xcb_connection_t* connection() const { return ewmh.connection; }
    xcb_window_t root() const { return ewmh.screens[0]->root; }
};

}  // namespace pm::x11
