// The check marks of the editor dialogs' buttons.
#pragma once

#include "pm/dialog.h"

namespace pennant {

inline bool IsChecked(HWND dialog, USHORT id) { return WinQueryButtonCheckstate(dialog, id) == BST_CHECKED; }
inline void SetChecked(HWND dialog, USHORT id, bool on) {
    WinCheckButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace pennant
