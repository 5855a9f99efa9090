// Writes a PNG far larger than any screen without holding it in memory: two
// colours, the top half and the bottom half, streamed row by row.
#pragma once

#include <cstdint>
#include <string>

namespace pennant::test {

// `top` and `bottom` are 0xRRGGBB. Returns false when the file cannot be written.
bool WriteHugePng(const std::string& path, int width, int height, std::uint32_t top, std::uint32_t bottom);

}  // namespace pennant::test
