/*
 * Turns X requests into plain values and actions for tests. Queries block for their replies, and a
 * missing reply becomes an empty, zero or false value or a fallback, so they can be polled.
 * Several build on longs() and on the atoms and screens that the constructor loads into ewmh.
 * Changes and requests end in sync(), which covers the server but not the window manager's
 * reaction; WaitUntil and RunEventsFor give that time to happen.
 */
#include "x11/x11_probe.h"

#include <gtest/gtest.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "pm/xcb/reply.h"
#include "support/test_environment.h"

namespace pennant::test {
namespace {

using pm::xcb::Reply;

}  // namespace

XProbe::XProbe() {
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        // Without a server the test itself skips (or fails under CI=true).
        if (HaveX11()) ADD_FAILURE() << "the probe cannot reach the X server";
        return;
    }
    // Fills in the atoms and the screen list. After a failed connection ewmh stays zeroed, which
    // tells the destructor there is nothing to wipe.
    xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr);
}

XProbe::XProbe(const std::string& display) {
    c = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        ADD_FAILURE() << "the probe cannot reach the X server " << display;
        return;
    }
    xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr);
}

XProbe::~XProbe() {
    if (ewmh.connection) xcb_ewmh_connection_wipe(&ewmh);
    xcb_disconnect(c);
}

xcb_atom_t XProbe::atom(const char* name) {
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means the request
    // failed.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Any property type is accepted, so windows, atoms and cardinals share this reader. An absent
// property has format 0 and gives an empty vector. At most 4096 items are read; the length is in
// bytes, so two windows give 8 / 4 = 2 entries.
std::vector<std::uint32_t> XProbe::longs(xcb_window_t window, xcb_atom_t property) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

bool XProbe::listed(xcb_window_t window) {
    const auto clients = clientList();
    return std::find(clients.begin(), clients.end(), window) != clients.end();
}

std::string XProbe::name(xcb_window_t window) {
    xcb_ewmh_get_utf8_strings_reply_t reply{};
    if (!xcb_ewmh_get_wm_name_reply(&ewmh, xcb_ewmh_get_wm_name(&ewmh, window), &reply, nullptr)) return {};
    std::string text(reply.strings, reply.strings_len);
    // The text is copied first because wiping frees the reply it points into.
    xcb_ewmh_get_utf8_strings_reply_wipe(&reply);
    return text;
}

bool XProbe::hasState(xcb_window_t window, xcb_atom_t state) {
    const auto states = longs(window, ewmh._NET_WM_STATE);
    return std::find(states.begin(), states.end(), state) != states.end();
}

xcb_window_t XProbe::activeWindow() {
    const auto active = longs(root(), ewmh._NET_ACTIVE_WINDOW);
    return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active[0];
}

std::uint32_t XProbe::wmState(xcb_window_t window) {
    const auto state = longs(window, atom("WM_STATE"));
    return state.empty() ? 0 : state[0];
}

bool XProbe::exists(xcb_window_t window) {
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return reply != nullptr;
}

// A mapped window under an unmapped ancestor counts as mapped, as only XCB_MAP_STATE_UNMAPPED is
// refused.
bool XProbe::mapped(xcb_window_t window) {
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// xcb_get_geometry places a window relative to its parent, which may be a manager's frame, so the
// position comes from translating the window's own (0, 0). A part whose reply fails stays 0.
XRect XProbe::rootRect(xcb_window_t window) {
    XRect rect;
    Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    Reply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root(), 0, 0), nullptr));
    if (size) {
        rect.width = size->width;
        rect.height = size->height;
    }
    if (place) {
        rect.x = place->dst_x;
        rect.y = place->dst_y;
    }
    return rect;
}

// For example, a 400x300 window at (10, 50) with extents 2, 2, 24, 2 gives 404x326 at (8, 26).
// Without four extents the result is rootRect() unchanged.
XRect XProbe::outerRect(xcb_window_t window) {
    XRect rect = rootRect(window);
    const auto extents = longs(window, ewmh._NET_FRAME_EXTENTS);  // left, right, top, bottom
    if (extents.size() == 4) {
        rect.x -= int(extents[0]);
        rect.y -= int(extents[2]);
        rect.width += int(extents[0] + extents[1]);
        rect.height += int(extents[2] + extents[3]);
    }
    return rect;
}

XRect XProbe::workArea() {
    const auto area = longs(root(), ewmh._NET_WORKAREA);
    // The property holds four values per desktop and only the first desktop's are used; without
    // them the whole screen is the work area.
    if (area.size() < 4) return {0, 0, screenWidth(), screenHeight()};
    return {int(area[0]), int(area[1]), int(area[2]), int(area[3])};
}

void XProbe::setUtf8(xcb_window_t window, xcb_atom_t property, const std::string& text) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, ewmh.UTF8_STRING, 8, std::uint32_t(text.size()),
                        text.data());
    sync();
}

void XProbe::setLatin1Name(xcb_window_t window, const std::string& latin1) {
    xcb_delete_property(c, window, ewmh._NET_WM_NAME);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(latin1.size()), latin1.data());
    sync();
}

void XProbe::requestState(xcb_window_t window, bool add, xcb_atom_t state) {
    xcb_ewmh_request_change_wm_state(&ewmh, 0, window, add ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE, state,
                                     XCB_ATOM_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    sync();
}

void XProbe::requestActivate(xcb_window_t window) {
    xcb_ewmh_request_change_active_window(&ewmh, 0, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME,
                                          XCB_WINDOW_NONE);
    sync();
}

void XProbe::requestMaximized(xcb_window_t window) {
    xcb_ewmh_request_change_wm_state(&ewmh, 0, window, XCB_EWMH_WM_STATE_ADD, ewmh._NET_WM_STATE_MAXIMIZED_VERT,
                                     ewmh._NET_WM_STATE_MAXIMIZED_HORZ, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    sync();
}

void XProbe::movePointer(int x, int y) {
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(), std::int16_t(x), std::int16_t(y), 0);
    sync();
}

// The event happens wherever the pointer is, so call movePointer() first; a click needs a press,
// then a release.
void XProbe::button(int x11Button, bool press) {
    xcb_test_fake_input(c, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, std::uint8_t(x11Button), XCB_CURRENT_TIME,
                        XCB_WINDOW_NONE, 0, 0, 0);
    sync();
}

// The server handles a connection's requests in order, so this reply proves the earlier ones were
// processed. The focus it reports is not used.
void XProbe::sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    // done() is tested before the clock, so a condition that comes true in the last round still
    // counts. A slow done() can overrun the timeout.
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

void RunEventsFor(std::chrono::milliseconds time) {
    QElapsedTimer clock;
    clock.start();
    // Runs the full time whatever happens, which suits checks that something does not occur.
    while (clock.elapsed() < time.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

}  // namespace pennant::test
