/*
 * Reads window properties from the X server and turns them into plain structs and lists. For
 * window facts, building a FactRequests sends the requests and take() later collects the replies
 * in the same order. Format and size are tested before a title, pid, state or frame value is used,
 * so a property that is missing or malformed leaves the field at its default. A window that has
 * gone gives exists == false, or no geometry, rather than a failure.
 */
#include "pm/x11/window_facts.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "pm/x11/title_text.h"
#include "pm/xcb/property.h"
#include "pm/xcb/reply.h"

namespace pm::x11 {
namespace {

using xcb::LongsOf;
using xcb::Property;
using xcb::PropertyRequest;
using xcb::Reply;

// Counted in units of 4 bytes and rounded up past the limit: for a limit of 127 bytes, 131 / 4 + 1
// = 33 units, or 132 bytes. The cut is then made by the converters in title_text, on a character
// boundary.
constexpr std::uint32_t kTitleLongs = (kMaxTitleBytes + 4) / 4 + 1;
constexpr std::uint32_t kListLongs = 4096;
constexpr std::uint32_t kStateLongs = 64;

std::string TitleOf(const std::optional<Property>& netWmName, const std::optional<Property>& wmName, xcb_atom_t utf8) {
    // An empty _NET_WM_NAME counts as not set, so WM_NAME gets its turn.
    if (netWmName && netWmName->format == 8 && !netWmName->bytes.empty()) return CleanUtf8(netWmName->bytes);
    if (!wmName || wmName->format != 8) return {};
    // WM_NAME is asked for with any type, so its type decides the decoding here.
    if (wmName->type == utf8) return CleanUtf8(wmName->bytes);
    // STRING is Latin-1; COMPOUND_TEXT starts out as Latin-1 too.
    return Latin1ToUtf8(wmName->bytes);
}

WmState WmStateOf(const std::optional<Property>& property) {
    // The size test guards the read of the first value below.
    if (!property || property->format != 32 || property->bytes.size() < 4) return WmState::Absent;
    switch (property->longs()[0]) {
        case XCB_ICCCM_WM_STATE_WITHDRAWN:
            return WmState::Withdrawn;
        case XCB_ICCCM_WM_STATE_NORMAL:
            return WmState::Normal;
        case XCB_ICCCM_WM_STATE_ICONIC:
            return WmState::Iconic;
        // A value ICCCM does not define, such as 2, is treated like a missing property.
        default:
            return WmState::Absent;
    }
}

// Every request for one window, sent together.
struct FactRequests {
    xcb_window_t window;
    xcb_get_window_attributes_cookie_t attributes;
    PropertyRequest netWmName, wmName, pid, clientMachine, netWmState, protocols, wmState;

    // Sends without waiting; the cookies are kept for take(). WM_STATE is both the name and the
    // type of its property, and its two values are the state and the icon window. The pid needs
    // one value.
    FactRequests(const xcb::XServer& server, xcb_window_t w)
        : window(w),
          attributes(xcb_get_window_attributes(server.connection(), w)),
          netWmName(server.connection(), w, server.ewmh._NET_WM_NAME, server.ewmh.UTF8_STRING, kTitleLongs),
          wmName(server.connection(), w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, kTitleLongs),
          pid(server.connection(), w, server.ewmh._NET_WM_PID, XCB_ATOM_CARDINAL, 1),
          clientMachine(server.connection(), w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY, 64),
          netWmState(server.connection(), w, server.ewmh._NET_WM_STATE, XCB_ATOM_ATOM, kStateLongs),
          protocols(server.connection(), w, server.ewmh.WM_PROTOCOLS, XCB_ATOM_ATOM, kStateLongs),
          wmState(server.connection(), w, server.wmState, server.wmState, 2) {}

    // Call once for each object, as a reply can be collected a single time.
    WindowFacts take(const xcb::XServer& server) {
        WindowFacts facts;
        facts.window = window;
        xcb_generic_error_t* error = nullptr;
        Reply<xcb_get_window_attributes_reply_t> attrs(
            xcb_get_window_attributes_reply(server.connection(), attributes, &error));
        // A window that has gone gives a null reply and an error, which is the caller's to free;
        // on success this frees null, which does nothing.
        std::free(error);
        facts.exists = attrs != nullptr;
        // A mapped window with an unmapped ancestor is "unviewable" and still counts as mapped
        // here.
        facts.mapped = attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED;
        // The remaining replies are taken in any case: each must be collected.
        const auto netName = netWmName.take();
        const auto name = wmName.take();
        // Both names have been taken by now, so WM_NAME's reply is collected even when the title
        // does not need it.
        facts.title = TitleOf(netName, name, server.ewmh.UTF8_STRING);
        const auto pidValue = pid.take();
        if (pidValue && pidValue->format == 32 && pidValue->bytes.size() >= 4) facts.pid = pidValue->longs()[0];
        const auto machine = clientMachine.take();
        // Ends at the first NUL; with none, find() gives npos and substr() keeps the whole value.
        if (machine && machine->format == 8) facts.clientMachine = machine->bytes.substr(0, machine->bytes.find('\0'));
        facts.netWmState = LongsOf(netWmState.take());
        facts.protocols = LongsOf(protocols.take());
        facts.wmState = WmStateOf(wmState.take());
        return facts;
    }
};

}  // namespace

bool WindowFacts::hasState(xcb_atom_t atom) const {
    return std::find(netWmState.begin(), netWmState.end(), atom) != netWmState.end();
}

bool WindowFacts::speaks(xcb_atom_t protocol) const {
    return std::find(protocols.begin(), protocols.end(), protocol) != protocols.end();
}

std::vector<xcb_window_t> ReadClientList(const xcb::XServer& server) {
    PropertyRequest request(server.connection(), server.root(), server.ewmh._NET_CLIENT_LIST, XCB_ATOM_WINDOW,
                            kListLongs);
    return LongsOf(request.take());
}

std::vector<WindowFacts> ReadWindowFacts(const xcb::XServer& server, const std::vector<xcb_window_t>& windows) {
    std::vector<FactRequests> requests;
    requests.reserve(windows.size());
    // Keep this loop apart from the one that takes the replies: joined, they would wait for the
    // server once per window. Facts come out in the order of `windows`, with an entry for windows
    // that have gone too.
    for (const xcb_window_t w : windows) requests.emplace_back(server, w);
    std::vector<WindowFacts> facts;
    facts.reserve(windows.size());
    for (FactRequests& request : requests) facts.push_back(request.take(server));
    return facts;
}

WindowFacts ReadWindowFacts(const xcb::XServer& server, xcb_window_t window) {
    // front() is valid because the list form returns one entry for each window given.
    return ReadWindowFacts(server, std::vector<xcb_window_t>{window}).front();
}

std::optional<OuterGeometry> ReadOuterGeometry(const xcb::XServer& server, xcb_window_t window) {
    xcb_connection_t* c = server.connection();
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(c, window);
    // The position in the geometry reply is relative to the parent, which may be the window
    // manager's frame, so the window's own origin is translated to the root instead.
    const xcb_translate_coordinates_cookie_t place = xcb_translate_coordinates(c, window, server.root(), 0, 0);
    PropertyRequest extents(c, window, server.ewmh._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 4);
    Reply<xcb_get_geometry_reply_t> sizeReply(xcb_get_geometry_reply(c, size, nullptr));
    Reply<xcb_translate_coordinates_reply_t> placeReply(xcb_translate_coordinates_reply(c, place, nullptr));
    const std::optional<Property> frame = extents.take();
    // Tested after all three replies are in, so that an early return leaves none uncollected.
    if (!sizeReply || !placeReply) return std::nullopt;
    OuterGeometry g;
    // Four values of 4 bytes each; without them the extents stay 0 and the result is the client
    // area itself.
    if (frame && frame->format == 32 && frame->bytes.size() >= 16) {
        const std::vector<std::uint32_t> e = frame->longs();
        g.left = e[0];
        g.right = e[1];
        g.top = e[2];
        g.bottom = e[3];
    }
    // With the client area at (105, 130), sized 800 x 600, and extents left 5, right 5, top 30,
    // bottom 5, the result is (100, 100) and 810 x 635. The casts keep the subtraction signed for
    // windows past the root's left or top edge.
    g.x = placeReply->dst_x - int(g.left);
    g.y = placeReply->dst_y - int(g.top);
    g.width = sizeReply->width + int(g.left + g.right);
    g.height = sizeReply->height + int(g.top + g.bottom);
    return g;
}

std::vector<xcb_atom_t> ReadSupported(const xcb::XServer& server) {
    PropertyRequest request(server.connection(), server.root(), server.ewmh._NET_SUPPORTED, XCB_ATOM_ATOM, kListLongs);
    return LongsOf(request.take());
}

}  // namespace pm::x11
