// Window titles as other programs set them: UTF-8 (_NET_WM_NAME,
// UTF8_STRING) or Latin-1 (STRING), turned into bounded, valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pm/switch_list.h"

namespace pm::x11 {

// Titles longer than the switch list's title field are cut, never inside a
// character.
inline constexpr std::size_t kMaxTitleBytes = SWITCH_TITLE_SIZE - 1;

// Keeps the valid UTF-8 of `text`, each broken sequence becoming '?', and
// cuts it to at most `maxBytes` bytes on a character boundary.
std::string CleanUtf8(std::string_view text, std::size_t maxBytes = kMaxTitleBytes);

std::string Latin1ToUtf8(std::string_view text, std::size_t maxBytes = kMaxTitleBytes);

}  // namespace pm::x11
