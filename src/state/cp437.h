// Code page 437, the character set of files written by the program's
// earlier versions.
#pragma once

#include <string>
#include <string_view>

namespace pennant {

// Each byte as the character code page 437 shows for it (0x01 to 0x1F and
// 0x7F are the display glyphs, e.g. 0x04 is U+2666), in UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);

}  // namespace pennant
