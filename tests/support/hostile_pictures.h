// Small picture files whose headers claim what their few bytes do not hold,
// made on the spot: a JPEG (baseline or progressive) that declares a size
// far larger than its data, and a PNG with a chunk that declares a length
// far longer than the file.
#pragma once

#include <cstdint>
#include <string>

namespace pennant::test {

// A real 64 x 64 JPEG whose frame header then claims `width` x `height`.
std::string JpegClaiming(int width, int height, bool progressive);

// A real 16 x 16 PNG with a chunk of `type` after its header that declares
// `length` bytes and holds 19 (a whole, valid chunk when `length` is 19).
std::string PngWithChunkClaiming(const std::string& type, std::uint32_t length);

}  // namespace pennant::test
