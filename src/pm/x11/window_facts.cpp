#include "pm/x11/window_facts.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "pm/x11/title_text.h"
#include "pm/x11/xcb_reply.h"

namespace pm::x11 {
namespace {

struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::uint8_t format = 0;
    std::string bytes;

    std::vector<std::uint32_t> longs() const {
        std::vector<std::uint32_t> values(bytes.size() / 4);
        std::copy_n(bytes.data(), values.size() * 4, reinterpret_cast<char*>(values.data()));
        return values;
    }
};

// A property asked for now and taken later. Replies, errors included, come
// back with the reply, so nothing lands in Qt's event queue.
class PropertyRequest {
  public:
    PropertyRequest(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                    std::uint32_t maxLongs)
        : c_(c), cookie_(xcb_get_property(c, 0, window, property, type, 0, maxLongs)) {}

    std::optional<Property> take() {
        xcb_generic_error_t* error = nullptr;
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c_, cookie_, &error));
        std::free(error);
        if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
        const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        return Property{reply->type, reply->format, std::string(data, length > 0 ? std::size_t(length) : 0)};
    }

  private:
    xcb_connection_t* c_;
    xcb_get_property_cookie_t cookie_;
};

constexpr std::uint32_t kTitleLongs = (kMaxTitleBytes + 4) / 4 + 1;
constexpr std::uint32_t kListLongs = 4096;
constexpr std::uint32_t kStateLongs = 64;

std::vector<xcb_atom_t> AtomsOf(const std::optional<Property>& property) {
    if (!property || property->format != 32) return {};
    return property->longs();
}

std::string TitleOf(const std::optional<Property>& netWmName, const std::optional<Property>& wmName, xcb_atom_t utf8) {
    if (netWmName && netWmName->format == 8 && !netWmName->bytes.empty()) return CleanUtf8(netWmName->bytes);
    if (!wmName || wmName->format != 8) return {};
    if (wmName->type == utf8) return CleanUtf8(wmName->bytes);
    // STRING is Latin-1; COMPOUND_TEXT starts out as Latin-1 too.
    return Latin1ToUtf8(wmName->bytes);
}

WmState WmStateOf(const std::optional<Property>& property) {
    if (!property || property->format != 32 || property->bytes.size() < 4) return WmState::Absent;
    switch (property->longs()[0]) {
        case XCB_ICCCM_WM_STATE_WITHDRAWN:
            return WmState::Withdrawn;
        case XCB_ICCCM_WM_STATE_NORMAL:
            return WmState::Normal;
        case XCB_ICCCM_WM_STATE_ICONIC:
            return WmState::Iconic;
        default:
            return WmState::Absent;
    }
}

// Every request for one window, sent together.
struct FactRequests {
    xcb_window_t window;
    xcb_get_window_attributes_cookie_t attributes;
    PropertyRequest netWmName, wmName, pid, clientMachine, netWmState, protocols, wmState;

    FactRequests(const X11Atoms& atoms, xcb_window_t w)
        : window(w),
          attributes(xcb_get_window_attributes(atoms.connection(), w)),
          netWmName(atoms.connection(), w, atoms.ewmh._NET_WM_NAME, atoms.ewmh.UTF8_STRING, kTitleLongs),
          wmName(atoms.connection(), w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, kTitleLongs),
          pid(atoms.connection(), w, atoms.ewmh._NET_WM_PID, XCB_ATOM_CARDINAL, 1),
          clientMachine(atoms.connection(), w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY, 64),
          netWmState(atoms.connection(), w, atoms.ewmh._NET_WM_STATE, XCB_ATOM_ATOM, kStateLongs),
          protocols(atoms.connection(), w, atoms.ewmh.WM_PROTOCOLS, XCB_ATOM_ATOM, kStateLongs),
          wmState(atoms.connection(), w, atoms.wmState, atoms.wmState, 2) {}

    WindowFacts take(const X11Atoms& atoms) {
        WindowFacts facts;
        facts.window = window;
        xcb_generic_error_t* error = nullptr;
        Reply<xcb_get_window_attributes_reply_t> attrs(
            xcb_get_window_attributes_reply(atoms.connection(), attributes, &error));
        std::free(error);
        facts.exists = attrs != nullptr;
        facts.mapped = attrs && attrs->map_state != XCB_MAP_STATE_UNMAPPED;
        // The remaining replies are taken in any case: each must be collected.
        const auto netName = netWmName.take();
        const auto name = wmName.take();
        facts.title = TitleOf(netName, name, atoms.ewmh.UTF8_STRING);
        const auto pidValue = pid.take();
        if (pidValue && pidValue->format == 32 && pidValue->bytes.size() >= 4) facts.pid = pidValue->longs()[0];
        const auto machine = clientMachine.take();
        if (machine && machine->format == 8) facts.clientMachine = machine->bytes.substr(0, machine->bytes.find('\0'));
        facts.netWmState = AtomsOf(netWmState.take());
        facts.protocols = AtomsOf(protocols.take());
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

std::vector<xcb_window_t> ReadClientList(const X11Atoms& atoms) {
    PropertyRequest request(atoms.connection(), atoms.root(), atoms.ewmh._NET_CLIENT_LIST, XCB_ATOM_WINDOW, kListLongs);
    return AtomsOf(request.take());
}

std::vector<WindowFacts> ReadWindowFacts(const X11Atoms& atoms, const std::vector<xcb_window_t>& windows) {
    std::vector<FactRequests> requests;
    requests.reserve(windows.size());
    for (const xcb_window_t w : windows) requests.emplace_back(atoms, w);
    std::vector<WindowFacts> facts;
    facts.reserve(windows.size());
    for (FactRequests& request : requests) facts.push_back(request.take(atoms));
    return facts;
}

WindowFacts ReadWindowFacts(const X11Atoms& atoms, xcb_window_t window) {
    return ReadWindowFacts(atoms, std::vector<xcb_window_t>{window}).front();
}

std::optional<OuterGeometry> ReadOuterGeometry(const X11Atoms& atoms, xcb_window_t window) {
    xcb_connection_t* c = atoms.connection();
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(c, window);
    const xcb_translate_coordinates_cookie_t place = xcb_translate_coordinates(c, window, atoms.root(), 0, 0);
    PropertyRequest extents(c, window, atoms.ewmh._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 4);
    Reply<xcb_get_geometry_reply_t> sizeReply(xcb_get_geometry_reply(c, size, nullptr));
    Reply<xcb_translate_coordinates_reply_t> placeReply(xcb_translate_coordinates_reply(c, place, nullptr));
    const std::optional<Property> frame = extents.take();
    if (!sizeReply || !placeReply) return std::nullopt;
    OuterGeometry g;
    if (frame && frame->format == 32 && frame->bytes.size() >= 16) {
        const std::vector<std::uint32_t> e = frame->longs();
        g.left = e[0];
        g.right = e[1];
        g.top = e[2];
        g.bottom = e[3];
    }
    g.x = placeReply->dst_x - int(g.left);
    g.y = placeReply->dst_y - int(g.top);
    g.width = sizeReply->width + int(g.left + g.right);
    g.height = sizeReply->height + int(g.top + g.bottom);
    return g;
}

std::vector<xcb_atom_t> ReadSupported(const X11Atoms& atoms) {
    PropertyRequest request(atoms.connection(), atoms.root(), atoms.ewmh._NET_SUPPORTED, XCB_ATOM_ATOM, kListLongs);
    return AtomsOf(request.take());
}

}  // namespace pm::x11
