// The bar menu's colours as presentation parameters of the menu window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/settings.h"

namespace pennant {

// A colour as a presentation parameter: 4 bytes blue, green, red, 0.
std::string ColorToPresParam(std::int32_t rgb);
// The red * 65536 + green * 256 + blue of a colour parameter, or
// COLOR_NOT_SET when there is none.
std::int32_t ColorFromPresParam(const std::optional<std::string>& value);

}  // namespace pennant
