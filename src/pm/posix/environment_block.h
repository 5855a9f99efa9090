// The environment block of a start request, read back into its strings.
#pragma once

#include <string>
#include <vector>

namespace pm::posix {

// The NUL-terminated strings of the block, up to the first empty one (the
// block's end) or a 0x1A.
std::vector<std::string> EnvironmentStrings(const std::string& block);

}  // namespace pm::posix
