/*
 * Converts colours between the stored number and the menu window's byte form, lowest byte first.
 */
#include "state/menu_appearance.h"

namespace pennant {

std::string ColorToPresParam(std::int32_t rgb) {
    const auto value = static_cast<std::uint32_t>(rgb);
    return {char(value & 0xFF), char((value >> 8) & 0xFF), char((value >> 16) & 0xFF), '\0'};
}

std::int32_t ColorFromPresParam(const std::optional<std::string>& value) {
    if (!value || value->size() < 3) return COLOR_NOT_SET;
    // Through unsigned char, as a byte of 0xFF could otherwise become -1. Bytes 56 34 12 (hex)
    // give 0x123456.
    const auto byte = [&](std::size_t i) { return std::int32_t(static_cast<unsigned char>((*value)[i])); };
    return byte(2) * 65536 + byte(1) * 256 + byte(0);
}

}  // namespace pennant
