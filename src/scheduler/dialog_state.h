// The State a scheduler dialog was opened with (its creation data): kept
// with the window at WM_INITDLG and found there for every later message.
#pragma once

#include "pm/types.h"
#include "state/state.h"

namespace pennant {

// Null before WM_INITDLG, and when the dialog was opened without a State.
State* DialogState(HWND dialog, ULONG msg, MPARAM mp2);

}  // namespace pennant
