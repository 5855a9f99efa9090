// The root window's picture as setroot programs name it, read and set on
// an XServer: the pixmap shown (_XROOTPMAP_ID) and the one the next setter
// may free by killing its client (ESETROOT_PMAP_ID).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "pm/xcb/x_server.h"

namespace pm::x11 {

struct RootPicture {
    xcb_pixmap_t shown = XCB_NONE;     // _XROOTPMAP_ID
    xcb_pixmap_t freeable = XCB_NONE;  // ESETROOT_PMAP_ID
};

struct RootPictureAtoms {
    xcb_atom_t rootPixmap;
    xcb_atom_t setRootPixmap;
    xcb_atom_t barPicture;  // _PENNANT_BACKGROUND: the bar's pixmap, then the RootPicture it covers
};

RootPictureAtoms RootPictureAtomsOf(const pm::xcb::XServer& server);

RootPicture ReadRootPicture(const pm::xcb::XServer& server, const RootPictureAtoms& atoms);

// The values of a 32-bit property of the root; none when it is not set.
std::vector<std::uint32_t> RootLongs(const pm::xcb::XServer& server, xcb_atom_t property, std::uint32_t count);
xcb_pixmap_t ValueAt(const std::vector<std::uint32_t>& values, std::size_t index = 0);

// A pixmap the root can show: it still exists and has the root's depth.
bool Usable(const pm::xcb::XServer& server, xcb_pixmap_t pixmap);

// Shows `picture` on the root and names it; XCB_NONE gives the root the
// server's default background and names nothing.
void ShowOnRoot(const pm::xcb::XServer& server, const RootPictureAtoms& atoms, const RootPicture& picture);

// Waits until the server has dealt with everything sent so far.
void Sync(const pm::xcb::XServer& server);

}  // namespace pm::x11
