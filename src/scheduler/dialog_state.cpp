/*
 * Writes the window pointer before reading it, so WM_INITDLG itself already gets the State.
 */
#include "scheduler/dialog_state.h"

#include "pm/window.h"

namespace pennant {

State* DialogState(HWND dialog, ULONG msg, MPARAM mp2) {
    if (msg == WM_INITDLG) WinSetWindowPtr(dialog, reinterpret_cast<State*>(mp2));
    return static_cast<State*>(WinQueryWindowPtr(dialog));
}

}  // namespace pennant
