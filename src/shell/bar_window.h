// The procedure of the bar's client window: every user action and timer
// tick reaches the program through it.
#pragma once

#include "shell/program.h"

namespace pennant {

// Finds its Program through the client's window pointer.
MRESULT BarWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
