// What the editor's dialog procedures read and set on their own dialog: the
// state it works on and its buttons' check marks.
#pragma once

#include "pm/dialog.h"
#include "pm/window.h"
#include "state/state.h"

namespace pennant {

// The State a dialog opened with as its creation data keeps as its pointer.
inline State& DialogState(HWND dialog) { return *static_cast<State*>(WinQueryWindowPtr(dialog)); }

inline bool IsChecked(HWND dialog, USHORT id) { return WinQueryButtonCheckstate(dialog, id) == BST_CHECKED; }
inline void SetChecked(HWND dialog, USHORT id, bool on) {
    WinCheckButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace pennant
