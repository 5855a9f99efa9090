// The X server as the backends reach it: a connection, its first screen and
// root window, and the atoms they use, interned together in one round trip.
// The switch list, the hook library and the desktop background share the one
// on Qt's connection (qt_display.h).
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <memory>

#include "pm/xcb/connection.h"

namespace pm::xcb {

class XServer {
  public:
    // On a connection someone else keeps open (Qt's); null when the atoms
    // cannot be had.
    static std::unique_ptr<XServer> On(xcb_connection_t* c);
    // On a connection of its own, closed with it; null without an X server.
    static std::unique_ptr<XServer> OnOwnConnection();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    xcb_connection_t* connection() const { return ewmh.connection; }
    xcb_screen_t& screen() const { return *ewmh.screens[0]; }
    xcb_window_t root() const { return ewmh.screens[0]->root; }

    // An atom not among those below (one round trip); XCB_ATOM_NONE when
    // the server does not answer.
    xcb_atom_t atom(const char* name) const;

    // The EWMH atoms and the few ICCCM ones xcb-ewmh does not carry.
    xcb_ewmh_connection_t ewmh{};
    xcb_atom_t wmDeleteWindow = XCB_ATOM_NONE;
    xcb_atom_t wmChangeState = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;

  private:
    XServer() = default;
    std::unique_ptr<OwnConnection> own_;
};

}  // namespace pm::xcb
