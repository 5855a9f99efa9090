/*
 * Builds an XServer in two passes, sending the atom requests before waiting for any answer. On()
 * works with a connection it is handed; OnOwnConnection() opens one, passes it through On() and
 * then stores it in the result, whose destruction closes it.
 */
#include "pm/xcb/x_server.h"

#include <cstring>

#include "pm/xcb/reply.h"

namespace pm::xcb {
namespace {

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const char* name) {
    // The 0 is only_if_exists: a name the server does not know yet is created, so XCB_ATOM_NONE
    // means the request itself failed.
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t TakeAtom(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

std::unique_ptr<XServer> XServer::On(xcb_connection_t* c) {
    std::unique_ptr<XServer> server(new XServer);
    xcb_intern_atom_cookie_t* ewmhCookies = xcb_ewmh_init_atoms(c, &server->ewmh);
    const xcb_intern_atom_cookie_t deleteWindow = AskAtom(c, "WM_DELETE_WINDOW");
    const xcb_intern_atom_cookie_t changeState = AskAtom(c, "WM_CHANGE_STATE");
    const xcb_intern_atom_cookie_t wmState = AskAtom(c, "WM_STATE");
    const bool ok = xcb_ewmh_init_atoms_replies(&server->ewmh, ewmhCookies, nullptr) != 0;
    // These replies are collected even when the EWMH ones failed, so that none stays queued on a
    // connection others go on using.
    server->wmDeleteWindow = TakeAtom(c, deleteWindow);
    server->wmChangeState = TakeAtom(c, changeState);
    server->wmState = TakeAtom(c, wmState);
    if (!ok) {
        // Clearing the struct also nulls its connection, which keeps the destructor from wiping it
        // a second time.
        server->ewmh = {};  // the failed reply call has released it already
        return nullptr;
    }
    // screen() and root() read screens[0] without a check, so an object with no screen must not
    // get out.
    if (server->ewmh.nb_screens < 1) return nullptr;
    return server;
}

std::unique_ptr<XServer> XServer::OnOwnConnection() {
    std::unique_ptr<OwnConnection> own = OwnConnection::Open();
    if (!own) return nullptr;
    std::unique_ptr<XServer> server = On(own->get());
    // If On() failed, own still holds the connection and closes it on return.
    if (server) server->own_ = std::move(own);
    return server;
}

// Only memory: the connection may be gone by now (Qt's, at exit).
XServer::~XServer() {
    if (ewmh.connection) xcb_ewmh_connection_wipe(&ewmh);
}

xcb_atom_t XServer::atom(const char* name) const { return TakeAtom(connection(), AskAtom(connection(), name)); }

}  // namespace pm::xcb
