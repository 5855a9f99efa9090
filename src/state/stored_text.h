// The bytes of a string in PENNANT.INI and the UTF-8 text the program keeps.
// Older files hold code page 437; ours hold UTF-8, which can never contain
// the delimiter byte 0xFA.
#pragma once

#include <string>
#include <string_view>

namespace pennant {

bool IsValidUtf8(std::string_view bytes);

// A string as read from the file: up to its first NUL, taken as code page 437
// when it is not valid UTF-8.
std::string DecodeStoredText(std::string_view raw);

// A string as it goes into the file, up to its first NUL: text that is not valid UTF-8 can only
// be bytes of an older file, so it is converted from code page 437 first.
// The result never holds the bytes 0xFA or NUL.
std::string EncodeStoredText(std::string_view text);

}  // namespace pennant
