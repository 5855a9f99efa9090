// Start-up notification ids (freedesktop startup-notification): one per
// launch, handed to the program, which gives it back when its window maps so
// that the window manager ends the busy pointer and gives it the focus the
// user's click asked for.
#pragma once

#include <cstdint>
#include <string>

namespace pm::posix {

// "pennant-<pid>-<host>-<program>-<launch>_TIME<time>": unique per launch
// while each launch has a number of its own in the run; the _TIME part, the
// X server time of the user's action, only when it is known (not 0).
std::string NewStartupId(const std::string& program, std::uint32_t userTime, unsigned launch);

}  // namespace pm::posix
