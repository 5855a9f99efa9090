/*
 * Fetches Qt's X connection, prints a notice at most once for runs without one, and looks up the
 * EWMH atoms and WM_STATE into an object that releases the EWMH data when destroyed.
 */
#include "hook/hook_x11.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hook {

xcb_connection_t* QtConnection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Under offscreen the interface exists but has no connection.
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    // An xcb connection does not recover from an error, so a broken one is treated like none.
    if (c && xcb_connection_has_error(c)) return nullptr;
    return c;
}

void ReportNoX11Once() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fputs(
        "pennant: no X server: the Task List stays empty, task actions do nothing, and the bar is neither kept "
        "on top nor raised by the pop-up trigger\n",
        stderr);
}

std::unique_ptr<HookAtoms> HookAtoms::Intern(xcb_connection_t* c) {
    std::unique_ptr<HookAtoms> atoms(new HookAtoms);
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(c, &atoms->ewmh);
    const char name[] = "WM_STATE";
    xcb_intern_atom_cookie_t wmState = xcb_intern_atom(c, 0, std::strlen(name), name);
    const bool ok = xcb_ewmh_init_atoms_replies(&atoms->ewmh, cookies, nullptr) != 0;
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, wmState, nullptr)) {
        atoms->wmState = reply->atom;
        std::free(reply);
    }
    if (!ok) {
        atoms->ewmh = {};  // the failed reply call has released it already
        return nullptr;
    }
    // screen and root read the first screen without a check, so an object without one must not
    // reach a caller.
    if (atoms->ewmh.nb_screens < 1) return nullptr;
    return atoms;
}

HookAtoms::~HookAtoms() {
    // The connection is null after a failed Intern has cleared the struct; a wipe would then free
    // its memory twice.
    if (ewmh.connection) xcb_ewmh_connection_wipe(&ewmh);
}

}  // namespace hook
