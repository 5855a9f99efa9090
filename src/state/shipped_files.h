// The files the program ships in its data folder, and the form a path to one
// of them takes in PENNANT.INI: its bare name, which start-up finds in the
// running program's own data folder, so that the file outlives a move of the
// program (from its build tree to an installed copy, say).
#pragma once

#include <optional>
#include <string_view>

namespace pennant {

inline constexpr std::string_view kShippedChime = "CHIME.WAV";
inline constexpr std::string_view kShippedBitmap = "PENNANT.BMP";

// The shipped file `path` names, as its bare name or as the file of that
// name in any program's data folder (<prefix>/share/pennant); nothing for
// every other path.
std::optional<std::string_view> ShippedFileName(std::string_view path);

// `path` as PENNANT.INI keeps it: a shipped file by its bare name.
std::string_view StoredPath(std::string_view path);

}  // namespace pennant
