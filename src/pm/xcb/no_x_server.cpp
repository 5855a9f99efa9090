/*
 * Writes one fixed notice to stderr on the first call and returns silently from later ones,
 * remembering this in a function-local flag.
 */
#include "pm/xcb/no_x_server.h"

#include <cstdio>

namespace pm::xcb {

void SayNoXServerOnce() {
    static bool said = false;
    if (said) return;
    said = true;
    std::fputs(
        "pennant: no X server: the Task List stays empty, task actions do nothing, the bar is neither kept "
        "on top nor raised by the pop-up trigger, and the desktop shows no background bitmap\n",
        stderr);
}

}  // namespace pm::xcb
