/*
 * Reads and replaces the root window's background pixmap together with the two properties that
 * name it. Reads go through RootLongs and ValueAt, which turn an unset property into XCB_NONE;
 * ShowOnRoot writes the same pair and deletes a property for XCB_NONE. Its requests are only
 * queued, so a caller that needs them carried out follows with Sync.
 */
#include "pm/x11/root_picture.h"

#include <cstdlib>

#include "pm/xcb/property.h"
#include "pm/xcb/reply.h"

namespace pm::x11 {

using pm::xcb::XServer;

namespace {

void SetPixmapProperty(const XServer& server, xcb_atom_t property, xcb_pixmap_t pixmap) {
    if (pixmap == XCB_NONE) {
        xcb_delete_property(server.connection(), server.root(), property);
    } else {
        xcb_change_property(server.connection(), XCB_PROP_MODE_REPLACE, server.root(), property, XCB_ATOM_PIXMAP, 32, 1,
                            &pixmap);
    }
}

}  // namespace

RootPictureAtoms RootPictureAtomsOf(const XServer& server) {
    return {server.atom("_XROOTPMAP_ID"), server.atom("ESETROOT_PMAP_ID"), server.atom("_PENNANT_BACKGROUND")};
}

std::vector<std::uint32_t> RootLongs(const XServer& server, xcb_atom_t property, std::uint32_t count) {
    return pm::xcb::LongsOf(
        pm::xcb::PropertyRequest(server.connection(), server.root(), property, XCB_ATOM_PIXMAP, count).take());
}

xcb_pixmap_t ValueAt(const std::vector<std::uint32_t>& values, std::size_t index) {
    // A short list is no error: an index past its end reads as no pixmap.
    return values.size() > index ? values[index] : xcb_pixmap_t(XCB_NONE);
}

RootPicture ReadRootPicture(const XServer& server, const RootPictureAtoms& atoms) {
    return {ValueAt(RootLongs(server, atoms.rootPixmap, 1)), ValueAt(RootLongs(server, atoms.setRootPixmap, 1))};
}

bool Usable(const XServer& server, xcb_pixmap_t pixmap) {
    if (pixmap == XCB_NONE) return false;
    // The pixmap may have been freed by its owner. Asking for the error here keeps it out of the
    // event queue, and it is ours to free; freeing null does nothing.
    xcb_generic_error_t* error = nullptr;
    pm::xcb::Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(server.connection(), xcb_get_geometry(server.connection(), pixmap), &error));
    std::free(error);
    return geometry && geometry->depth == server.screen().root_depth;
}

void ShowOnRoot(const XServer& server, const RootPictureAtoms& atoms, const RootPicture& picture) {
    const std::uint32_t background = picture.shown;  // XCB_BACK_PIXMAP_NONE is 0, as XCB_NONE
    xcb_change_window_attributes(server.connection(), server.root(), XCB_CW_BACK_PIXMAP, &background);
    // A new background pixmap is not painted until the window is cleared. Width and height 0 reach
    // to the window's far edges.
    xcb_clear_area(server.connection(), 0, server.root(), 0, 0, 0, 0);
    SetPixmapProperty(server, atoms.rootPixmap, picture.shown);
    SetPixmapProperty(server, atoms.setRootPixmap, picture.freeable);
}

// The server handles a connection's requests in order, so a reply to this one means the earlier
// ones are done. The focus itself is not used.
void Sync(const XServer& server) {
    pm::xcb::Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(server.connection(), xcb_get_input_focus(server.connection()), nullptr));
}

}  // namespace pm::x11
