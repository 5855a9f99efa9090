// Where PENNANT.INI lives: in the program's directory.
#pragma once

#include <string>
#include <string_view>

namespace pennant {

inline constexpr const char* kConfigurationFileName = "PENNANT.INI";

// The full path of PENNANT.INI; its folder is created when missing.
std::string ConfigurationFilePath();

// A path as the program's folder sees it: a relative one names a file in
// that folder, an absolute one (or none) stays as it is. The bar never makes
// the folder current, so every path meant there goes through this.
std::string InProgramFolder(std::string_view path);

}  // namespace pennant
