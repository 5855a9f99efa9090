// The hook library's link to the X server: Qt's own connection for the
// bar's window properties, and the EWMH atoms.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <memory>

namespace hook {

// Qt's connection, or null when Qt runs without an X server (offscreen).
xcb_connection_t* QtConnection();

// Says once per run, for the hook library and the X11 task actions alike,
// that without an X server they have nothing to act on.
void ReportNoX11Once();

class HookAtoms {
  public:
    static std::unique_ptr<HookAtoms> Intern(xcb_connection_t* c);
    ~HookAtoms();
    HookAtoms(const HookAtoms&) = delete;
    HookAtoms& operator=(const HookAtoms&) = delete;

    xcb_ewmh_connection_t ewmh{};
    xcb_atom_t wmState = XCB_ATOM_NONE;

    xcb_connection_t* connection() const { return ewmh.connection; }
    xcb_screen_t& screen() const { return *ewmh.screens[0]; }
    xcb_window_t root() const { return ewmh.screens[0]->root; }

  private:
    HookAtoms() = default;
};

}  // namespace hook
