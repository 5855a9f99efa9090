// SETTINGS.INI: an optional file in a launched item's folder whose lines
// become the environment strings of the new session.
#pragma once

#include <optional>
#include <string>

namespace pennant {

inline constexpr const char* kSettingsFile = "SETTINGS.INI";

// The environment block built from `folder`/SETTINGS.INI (the program's folder
// when `folder` is empty): ENVIRONMENT_BLOCK_SIZE bytes, each line a
// NUL-terminated string, then a NUL and 0x1A, zeros after. A line end may be
// "\r\n". Lines that do not fit whole are left out. Nothing without the file,
// and nothing when anyone else could have written it or put it there.
std::optional<std::string> ReadSettingsEnvironment(const std::string& folder);

}  // namespace pennant
