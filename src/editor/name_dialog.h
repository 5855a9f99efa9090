// The small dialogs that ask for a new menu's or item's name (Add A Menu,
// Add An Item): "~OK" hands the name on, "~Cancel" and Esc close with no
// change.
#pragma once

#include <string_view>

#include "editor/menu_editing.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

struct NameRequest {
    const MenuEditing* edit = nullptr;
    USHORT field = 0;  // the name's entry field
    USHORT limit = 0;  // the bytes it holds
    bool (*hasRoom)(const MenuEditing& edit) = nullptr;
    void (*take)(const MenuEditing& edit, std::string_view name) = nullptr;
};

// Runs dialog `dialogId` owned by `owner`: DID_OK when a name was taken.
ULONG AskName(HWND owner, ULONG dialogId, const NameRequest& request);

MRESULT NameDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
