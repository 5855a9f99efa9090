// The bar's X window as the hook library shapes it: an always-on-top dock
// on every desktop that reserves its rows at the top or bottom of the
// screen, or back to the plain window Qt made. Window managers read a
// window's type and desktop only when they take it over, and only a manager
// that holds the window hears requests about it, so a change of type on a
// shown window, or of states on one no manager holds yet, withdraws it and
// maps it again, at the same place.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hook/primary_monitor.h"
#include "pm/xcb/x_server.h"

namespace hook {

struct DockPlace {
    bool atTop = true;
    std::uint32_t reserve = 0;  // device rows kept free for the bar at the monitor's edge
    MonitorArea monitor;        // the bar's; empty: the whole root window
};

// Where the toolkit put the window, in the X server's device pixels.
struct WindowPlace {
    std::int16_t x = 0, y = 0;
    std::uint16_t width = 0, height = 0;
};

class DockWindow {
  public:
    DockWindow(pm::xcb::XServer& server, xcb_window_t window) : server_(server), window_(window) {}

    xcb_window_t window() const { return window_; }
    // `shown`: the toolkit has mapped the window, at this place, whether or
    // not a manager has taken it over yet (none: it is hidden).
    using Shown = std::optional<WindowPlace>;
    void makeDock(const DockPlace& place, const Shown& shown);
    void makeNormal(const Shown& shown);
    // Maps the window again when it is unmapped on the root and no manager
    // holds it: a manager let go of it while taking it over.
    void mapIfLetGo();
    // A window manager has taken the window over (WM_STATE Normal or Iconic).
    bool heldByManager();

  private:
    using Geometry = WindowPlace;
    struct Retype {
        std::vector<xcb_atom_t> types;
        std::vector<xcb_atom_t> addStates;
        std::vector<xcb_atom_t> removeStates;
        bool allDesktops = false;
    };

    std::vector<xcb_atom_t> readAtoms(xcb_atom_t property);
    void writeAtoms(xcb_atom_t property, const std::vector<xcb_atom_t>& atoms);
    bool isMapped();
    Geometry rootGeometry();
    Geometry rootWindowSize();
    void withdrawAndWait();
    void retype(const Retype& change, const Shown& shown);
    void changeStates(const std::vector<xcb_atom_t>& add, const std::vector<xcb_atom_t>& remove, bool allDesktops,
                      const Shown& shown);
    void writeStrut(const DockPlace& place);
    void eraseStrut();

    pm::xcb::XServer& server_;
    xcb_window_t window_;
    std::vector<xcb_atom_t> ownTypes_;  // Qt's, put back by makeNormal
    bool haveOwnTypes_ = false;
};

}  // namespace hook
