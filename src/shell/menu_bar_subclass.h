// The menu bar's subclass procedure: a font change resizes the bar, and the
// highlighted task item is remembered for the task actions.
#pragma once

#include "shell/program.h"

namespace pennant {

// Subclasses the bar's menu bar, keeping its previous procedure in Program.
void SubclassMenuBar(Program& program);

MRESULT MenuBarSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
