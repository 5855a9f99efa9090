// Where PENNANT.INI lives: in the program's directory.
#pragma once

#include <string>

namespace pennant {

inline constexpr const char* kConfigurationFileName = "PENNANT.INI";

// The full path of PENNANT.INI; its folder is created when missing.
std::string ConfigurationFilePath();

}  // namespace pennant
