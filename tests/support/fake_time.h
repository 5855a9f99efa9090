// libfaketime, for a real bar whose clock a test sets: the library's path
// where it is installed, and the environment that starts the bar's clock at
// a moment of the test's choosing while Qt's timers keep the real
// monotonic clock.
#pragma once

#include <string>
#include <vector>

namespace pennant::test {

// Empty when libfaketime is not installed.
std::string FakeTimeLibrary();

// NAME=value lines for a clock that starts at `start` ("YYYY-MM-DD hh:mm:ss",
// local time) and runs on from there; empty without the library.
std::vector<std::string> FakeClockEnvironment(const std::string& start);

}  // namespace pennant::test
