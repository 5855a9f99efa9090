// Text as the editor stores it in a menu or item field: typed, dropped or
// found, it never holds a line break or another control character, which
// would end the field's line in PENNANT.INI or add lines to the command
// file a launch writes.
#pragma once

#include <string>
#include <string_view>

#include "pm/types.h"

namespace pennant {

// `text` without C0 and C1 control characters and DEL.
std::string WithoutControlCharacters(std::string_view text);

// An entry field's text, without control characters.
std::string FieldText(HWND dialog, USHORT id);

}  // namespace pennant
