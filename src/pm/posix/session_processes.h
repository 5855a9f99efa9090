// Whether a session still has a living process: what a launch needs to know
// to stop waiting for the window of a program that has ended.
#pragma once

#include <sys/types.h>

namespace pm::posix {

// True while some process of session `session` runs (one that has ended and
// waits to be reaped does not count).
bool AnySessionProcessRuns(pid_t session);

}  // namespace pm::posix
