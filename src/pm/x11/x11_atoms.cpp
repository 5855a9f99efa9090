/*
 * Looks up atoms on a connection that the caller owns. Intern sends all its requests before it
 * waits for the first reply, and hands out an object only when the EWMH set is complete and has a
 * screen.
 */
#include "pm/x11/x11_atoms.h"

#include <cstdlib>
#include <cstring>

namespace pm::x11 {

namespace {
xcb_atom_t TakeAtom(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const char* name) {
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means a failed
    // request.
    return xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
}
}  // namespace

std::unique_ptr<X11Atoms> X11Atoms::Intern(xcb_connection_t* c) {
    auto atoms = std::make_unique<X11Atoms>();
    xcb_intern_atom_cookie_t* ewmhCookies = xcb_ewmh_init_atoms(c, &atoms->ewmh);
    xcb_intern_atom_cookie_t deleteWindow = AskAtom(c, "WM_DELETE_WINDOW");
    xcb_intern_atom_cookie_t changeState = AskAtom(c, "WM_CHANGE_STATE");
    xcb_intern_atom_cookie_t wmState = AskAtom(c, "WM_STATE");
    const bool ok = xcb_ewmh_init_atoms_replies(&atoms->ewmh, ewmhCookies, nullptr) != 0;
    atoms->wmDeleteWindow = TakeAtom(c, deleteWindow);
    atoms->wmChangeState = TakeAtom(c, changeState);
    atoms->wmState = TakeAtom(c, wmState);
    if (!ok) {
        // Clears the connection pointer, so the destructor does not release the set twice.
        atoms->ewmh = {};  // the failed reply call has released it already
        return nullptr;
    }
    // root() reads screens[0].
    if (atoms->ewmh.nb_screens < 1) return nullptr;
    return atoms;
}

X11Atoms::~X11Atoms() {
    // Frees the EWMH tables; the connection itself stays open.
    if (ewmh.connection) xcb_ewmh_connection_wipe(&ewmh);
}

}  // namespace pm::x11
