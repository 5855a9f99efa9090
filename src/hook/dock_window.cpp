/*
 * Rewrites the EWMH properties of one X window so that window managers treat it as a dock or as an
 * ordinary window again. makeDock writes the strut first and makeNormal erases it first; both then
 * look at the window's present type. If the type has to change, retype withdraws a shown window,
 * rewrites type, states and desktop, and maps it again. If not, changeStates sends requests to the
 * manager holding the window, or falls back on retype when none does. ownTypes_ carries the
 * earlier type list from makeDock to makeNormal.
 */
#include "hook/dock_window.h"

#include <unistd.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "pm/xcb/property.h"
#include "pm/xcb/reply.h"
#include "pm/xcb/requests.h"

namespace hook {
namespace {

using pm::xcb::Reply;

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

bool Has(const std::vector<xcb_atom_t>& atoms, xcb_atom_t atom) {
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

}  // namespace

std::vector<xcb_atom_t> DockWindow::readAtoms(xcb_atom_t property) {
    return pm::xcb::LongsOf(
        pm::xcb::PropertyRequest(server_.connection(), window_, property, XCB_ATOM_ATOM, 64).take());
}

void DockWindow::writeAtoms(xcb_atom_t property, const std::vector<xcb_atom_t>& atoms) {
    xcb_change_property(server_.connection(), XCB_PROP_MODE_REPLACE, window_, property, XCB_ATOM_ATOM, 32,
                        std::uint32_t(atoms.size()), atoms.data());
}

bool DockWindow::isMapped() {
    xcb_connection_t* c = server_.connection();
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window_), nullptr));
    // A window mapped inside an unmapped parent is reported as unviewable, and it counts as mapped
    // here too.
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// A manager holds the window: it has given it a WM_STATE of Normal or Iconic.
bool DockWindow::heldByManager() {
    xcb_connection_t* c = server_.connection();
    Reply<xcb_get_property_reply_t> state(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window_, server_.wmState, server_.wmState, 0, 2), nullptr));
    // The property comes back empty when it is absent or has another type, so the length is
    // checked before a 32-bit word is read from it.
    if (!state || xcb_get_property_value_length(state.get()) < 4) return false;
    const std::uint32_t value = *static_cast<const std::uint32_t*>(xcb_get_property_value(state.get()));
    return value == XCB_ICCCM_WM_STATE_NORMAL || value == XCB_ICCCM_WM_STATE_ICONIC;
}

DockWindow::Geometry DockWindow::rootGeometry() {
    xcb_connection_t* c = server_.connection();
    Geometry g;
    Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr));
    // A window inside a manager's frame has a position relative to that frame; translating its
    // origin gives the place on the root.
    Reply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window_, server_.root(), 0, 0), nullptr));
    if (size) {
        g.width = size->width;
        g.height = size->height;
    }
    if (place) {
        g.x = place->dst_x;
        g.y = place->dst_y;
    }
    return g;
}

// Unmaps the window and waits (briefly, bounded) until the window manager
// has let go of it: back on the root with no WM_STATE of Normal or Iconic.
void DockWindow::withdrawAndWait() {
    xcb_connection_t* c = server_.connection();
    pm::xcb::Withdraw(server_, window_);
    // At most 150 sleeps of 2 ms, about 0.3 s plus the round trips. When the time runs out the
    // caller carries on regardless.
    for (int attempt = 0; attempt < 150; ++attempt) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window_), nullptr));
        Reply<xcb_get_property_reply_t> state(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window_, server_.wmState, server_.wmState, 0, 2), nullptr));
        // Without a reply the window is gone or the connection broken, and further waiting could
        // not help.
        if (!tree) return;
        const bool released =
            !state || xcb_get_property_value_length(state.get()) < 4 ||
            *static_cast<const std::uint32_t*>(xcb_get_property_value(state.get())) == XCB_ICCCM_WM_STATE_WITHDRAWN;
        if (tree->parent == server_.root() && released) return;
        usleep(2000);
    }
}

// A window the toolkit has mapped counts as mapped even while its map request
// still waits for the window manager: the manager reads the properties
// when it gets to it, perhaps before they are written here. Its place on
// the server is then not yet the toolkit's either (the manager holds its
// moves back too).
void DockWindow::retype(const Retype& change, const Shown& shown) {
    xcb_connection_t* c = server_.connection();
    const bool viewable = isMapped();
    const bool mapped = shown || viewable;
    Geometry g;
    if (mapped) {
        // The toolkit's place is used only while the server still shows the window as unmapped;
        // otherwise the server's own answer counts.
        g = viewable || !shown ? rootGeometry() : *shown;
        // The place has to be read before this step, because the window is unmapped and reparented
        // here and its position may change with that.
        withdrawAndWait();
    }
    writeAtoms(server_.ewmh._NET_WM_WINDOW_TYPE, change.types);
    std::vector<xcb_atom_t> states = readAtoms(server_.ewmh._NET_WM_STATE);
    // States to be added are taken out as well, so the insert below cannot double them: {ABOVE, X}
    // with ABOVE and STICKY added becomes {X, ABOVE, STICKY}. A state in both lists ends up set.
    std::erase_if(states, [&](xcb_atom_t a) { return Has(change.removeStates, a) || Has(change.addStates, a); });
    states.insert(states.end(), change.addStates.begin(), change.addStates.end());
    writeAtoms(server_.ewmh._NET_WM_STATE, states);
    if (change.allDesktops) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, server_.ewmh._NET_WM_DESKTOP, XCB_ATOM_CARDINAL, 32, 1,
                            &kAllDesktops);
    } else {
        // With no desktop property, the manager chooses the desktop itself when it takes the
        // window over.
        xcb_delete_property(c, window_, server_.ewmh._NET_WM_DESKTOP);
    }
    if (mapped) {
        // The values must follow the order of the mask bits: x, y, width, height. A negative
        // coordinate keeps its sign through the 32-bit word: -5 is sent as 0xFFFFFFFB, which the
        // server reads as -5.
        const std::uint32_t values[] = {std::uint32_t(std::int32_t(g.x)), std::uint32_t(std::int32_t(g.y)), g.width,
                                        g.height};
        xcb_configure_window(
            c, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
            values);
        xcb_map_window(c, window_);
    }
    xcb_flush(c);
}

// States of a window a manager holds change through the manager; those of
// any other are its property, read when a manager takes it over.
void DockWindow::changeStates(const std::vector<xcb_atom_t>& add, const std::vector<xcb_atom_t>& remove,
                              bool allDesktops, const Shown& shown) {
    xcb_connection_t* c = server_.connection();
    std::vector<xcb_atom_t> states = readAtoms(server_.ewmh._NET_WM_STATE);
    if (!heldByManager()) {
        // The present type is read and passed on as it is, so retype changes only the states and
        // the desktop here.
        Retype change{readAtoms(server_.ewmh._NET_WM_WINDOW_TYPE), add, remove, allDesktops};
        retype(change, shown);
        return;
    }
    // Only real differences are requested, so calling makeDock again on a held dock sends no state
    // requests once the manager has applied them.
    for (const xcb_atom_t state : add) {
        if (!Has(states, state)) {
            xcb_ewmh_request_change_wm_state(&server_.ewmh, 0, window_, XCB_EWMH_WM_STATE_ADD, state, XCB_ATOM_NONE,
                                             XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        }
    }
    for (const xcb_atom_t state : remove) {
        if (Has(states, state)) {
            xcb_ewmh_request_change_wm_state(&server_.ewmh, 0, window_, XCB_EWMH_WM_STATE_REMOVE, state, XCB_ATOM_NONE,
                                             XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        }
    }
    if (allDesktops) {
        xcb_ewmh_request_change_wm_desktop(&server_.ewmh, 0, window_, kAllDesktops, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
    }
    xcb_flush(c);
}

// The root window's size now: the connection's setup keeps the size it had
// when the connection was made.
DockWindow::Geometry DockWindow::rootWindowSize() {
    xcb_connection_t* c = server_.connection();
    Geometry g;
    Reply<xcb_get_geometry_reply_t> root(xcb_get_geometry_reply(c, xcb_get_geometry(c, server_.root()), nullptr));
    if (root) {
        g.width = root->width;
        g.height = root->height;
    } else {
        g.width = server_.screen().width_in_pixels;
        g.height = server_.screen().height_in_pixels;
    }
    return g;
}

// Struts count from the root window's edges; the reserved rows span the
// bar's monitor only, so the other monitors keep their whole height.
void DockWindow::writeStrut(const DockPlace& place) {
    const Geometry root = rootWindowSize();
    MonitorArea monitor = place.monitor;
    if (monitor.width == 0 || monitor.height == 0) monitor = {0, 0, root.width, root.height};
    // The span is inclusive, hence the - 1 below: a monitor at x 1920 and 1280 wide covers 1920 to
    // 3199. Clamping at 0 keeps a negative start from turning into a huge unsigned number.
    const std::int64_t left = std::max<std::int64_t>(monitor.x, 0);
    const std::int64_t right = std::max<std::int64_t>(std::int64_t(monitor.x) + monitor.width - 1, left);
    // The monitor's distance from the root's edge is part of the strut: a monitor at y 200 with 30
    // rows reserved needs 230.
    const std::int64_t top = std::max<std::int64_t>(monitor.y, 0) + place.reserve;
    // The same from below: on a root 1440 high, a monitor at y 0 and 1080 high with 30 rows
    // reserved gives 1440 - 1080 + 30 = 390.
    const std::int64_t bottom =
        std::max<std::int64_t>(std::int64_t(root.height) - (std::int64_t(monitor.y) + monitor.height), 0) +
        place.reserve;
    // left, right, top, bottom, then the start and end of each on its edge.
    std::uint32_t partial[12] = {};
    // The entries of the other edges stay 0, which reserves nothing there.
    if (place.atTop) {
        partial[2] = std::uint32_t(top);
        partial[8] = std::uint32_t(left);
        partial[9] = std::uint32_t(right);
    } else {
        partial[3] = std::uint32_t(bottom);
        partial[10] = std::uint32_t(left);
        partial[11] = std::uint32_t(right);
    }
    xcb_connection_t* c = server_.connection();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, server_.ewmh._NET_WM_STRUT_PARTIAL, XCB_ATOM_CARDINAL, 32,
                        12, partial);
    // The older property holds just the first four numbers, for managers that do not know the
    // partial one.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, server_.ewmh._NET_WM_STRUT, XCB_ATOM_CARDINAL, 32, 4,
                        partial);
}

// The deletions are only queued; the flush comes from retype or changeStates, which makeNormal
// calls afterwards.
void DockWindow::eraseStrut() {
    xcb_connection_t* c = server_.connection();
    xcb_delete_property(c, window_, server_.ewmh._NET_WM_STRUT_PARTIAL);
    xcb_delete_property(c, window_, server_.ewmh._NET_WM_STRUT);
}

void DockWindow::mapIfLetGo() {
    xcb_connection_t* c = server_.connection();
    if (isMapped() || heldByManager()) return;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window_), nullptr));
    // Under another parent the window still sits in a frame, so it has not been let go of
    // completely. A failed query ends here too.
    if (!tree || tree->parent != server_.root()) return;
    xcb_map_window(c, window_);
    xcb_flush(c);
}

void DockWindow::makeDock(const DockPlace& place, const Shown& shown) {
    // Comes before any mapping, so that a manager taking the window over finds the strut already
    // written.
    writeStrut(place);
    const std::vector<xcb_atom_t> above = {server_.ewmh._NET_WM_STATE_ABOVE, server_.ewmh._NET_WM_STATE_STICKY};
    const std::vector<xcb_atom_t> types = readAtoms(server_.ewmh._NET_WM_WINDOW_TYPE);
    const std::vector<xcb_atom_t> dock = {server_.ewmh._NET_WM_WINDOW_TYPE_DOCK};
    if (types == dock) {
        changeStates(above, {}, true, shown);
        return;
    }
    // Only the first change to a dock saves the types. The flag is separate because an empty list
    // is a valid result: the window may have had no type at all.
    if (!haveOwnTypes_ && types != dock) {
        ownTypes_ = types;
        haveOwnTypes_ = true;
    }
    retype({dock, above, {}, true}, shown);
}

void DockWindow::makeNormal(const Shown& shown) {
    eraseStrut();
    const std::vector<xcb_atom_t> above = {server_.ewmh._NET_WM_STATE_ABOVE, server_.ewmh._NET_WM_STATE_STICKY};
    if (!Has(readAtoms(server_.ewmh._NET_WM_WINDOW_TYPE), server_.ewmh._NET_WM_WINDOW_TYPE_DOCK)) {
        changeStates({}, above, false, shown);
        return;
    }
    std::vector<xcb_atom_t> types = ownTypes_;
    // The list is empty when the window had no type, or when makeDock found it a dock already and
    // saved nothing.
    if (types.empty()) types = {server_.ewmh._NET_WM_WINDOW_TYPE_NORMAL};
    retype({types, {}, above, false}, shown);
}

}  // namespace hook
