/*
 * Sends a property request in the constructor and collects the answer in take(), which copies the
 * value out so that xcb's reply is freed on return. Call take() once per request, since xcb hands
 * out a reply a single time.
 */
#include "pm/xcb/property.h"

#include <algorithm>
#include <cstdlib>

#include "pm/xcb/reply.h"

namespace pm::xcb {

std::vector<std::uint32_t> Property::longs() const {
    // Trailing bytes that do not fill a whole value are dropped: 10 bytes give 2 values, and 8
    // bytes are copied.
    std::vector<std::uint32_t> values(bytes.size() / 4);
    std::copy_n(bytes.data(), values.size() * 4, reinterpret_cast<char*>(values.data()));
    return values;
}

PropertyRequest::PropertyRequest(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                 std::uint32_t maxLongs)
    : c_(c), cookie_(xcb_get_property(c, 0, window, property, type, 0, maxLongs)) {}

std::optional<Property> PropertyRequest::take() {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c_, cookie_, &error));
    std::free(error);
    // A property stored under another type than the one asked for still passes this test: its
    // reply names the actual type and carries no bytes.
    if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return Property{reply->type, reply->format, std::string(data, length > 0 ? std::size_t(length) : 0)};
}

std::vector<std::uint32_t> LongsOf(const std::optional<Property>& property) {
    if (!property || property->format != 32) return {};
    return property->longs();
}

}  // namespace pm::xcb
