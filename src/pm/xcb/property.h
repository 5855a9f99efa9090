// Window properties read the way every backend reads them: asked for now,
// taken later, so that requests for many windows share one round trip.
// Errors come back with the reply, so nothing lands in Qt's event queue.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pm::xcb {

struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::uint8_t format = 0;
    std::string bytes;

    std::vector<std::uint32_t> longs() const;
};

class PropertyRequest {
  public:
    PropertyRequest(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                    std::uint32_t maxLongs);

    // Null when the window is gone or does not have the property.
    std::optional<Property> take();

  private:
    xcb_connection_t* c_;
    xcb_get_property_cookie_t cookie_;
};

// The values of a 32-bit property (atoms, windows, cardinals); none for any
// other format.
std::vector<std::uint32_t> LongsOf(const std::optional<Property>& property);

}  // namespace pm::xcb
