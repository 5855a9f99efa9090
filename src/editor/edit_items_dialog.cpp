#include "editor/edit_items_dialog.h"

#include "bar/bar_operations.h"
#include "editor/dialog_access.h"
#include "editor/edit_item_data_dialog.h"
#include "editor/field_text.h"
#include "editor/item_table.h"
#include "editor/name_dialog.h"
#include "pm/dialog.h"
#include "pm/message_box.h"
#include "pm/window.h"

namespace pennant {

namespace {

constexpr USHORT kMenuNameLimit = 19;
constexpr USHORT kItemNameLimit = 23;
constexpr const char* kFullText = "Error!  Maximum number of items for this menu already defined!";

int ItemCount(const State& state) { return state.menus[state.currentMenu].itemCount; }
SHORT Selected(HWND dialog) { return WinQueryLboxSelectedItem(dialog, ID_ITEM_LIST); }

void ShowFull(const State& state, const char* title) {
    WinMessageBox(HWND_DESKTOP, state.bar.frame, kFullText, title, 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

void FillList(HWND dialog, const State& state) {
    WinDeleteAllLboxItems(dialog, ID_ITEM_LIST);
    for (int k = 0; k < ItemCount(state); ++k) WinInsertLboxItem(dialog, ID_ITEM_LIST, LIT_END, EntryLine(state, k));
    if (ItemCount(state) > 0) WinSelectLboxItem(dialog, ID_ITEM_LIST, SHORT(state.currentItem), 1);
}

void AddItemPressed(HWND dialog, State& state) {
    state.currentItem = Selected(dialog);
    if (ItemCount(state) >= MAX_ITEMS) {
        ShowFull(state, "Add Item");
        return;
    }
    // The new item stays whatever the item editor ends with.
    NameRequest request;
    request.state = &state;
    request.field = ID_NEW_ITEM_NAME;
    request.limit = kItemNameLimit;
    request.hasRoom = [](const State& s) { return ItemCount(s) < MAX_ITEMS; };
    request.take = [](State& s, std::string_view name) { AddItem(s, name); };
    if (AskName(dialog, DLG_ADD_ITEM, request) == DID_OK) ShowEditItemData(state, dialog);
    FillList(dialog, state);
}

void EditItemPressed(HWND dialog, State& state) {
    state.currentItem = Selected(dialog);
    const MenuItem* item = state.itemAt(state.currentMenu, state.currentItem);
    if (!item || item->isSeparator()) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    ShowEditItemData(state, dialog);
    FillList(dialog, state);  // the name may have changed
}

void RemoveItemPressed(HWND dialog, State& state) {
    const SHORT s = Selected(dialog);
    if (ItemCount(state) == 0 || s == LIT_NONE || s >= ItemCount(state)) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    const ULONG answer = WinMessageBox(
        HWND_DESKTOP, state.bar.frame,
        "If you remove this item, there will be no way to recover it.  Are you sure you want to remove this item?",
        "Remove Item", 0, MB_MOVEABLE | MB_WARNING | MB_YESNO | MB_DEFBUTTON2);
    if (answer != MBID_YES) return;
    const bool last = s == ItemCount(state) - 1;
    WinDeleteLboxItem(dialog, ID_ITEM_LIST, s);
    RemoveItem(state, s);
    const SHORT next = last ? SHORT(s - 1) : s;
    WinSelectLboxItem(dialog, ID_ITEM_LIST, next < 0 ? SHORT(0) : next, 1);
}

// Moves the selected entry one place by `step` (-1 toward the top).
void MoveItemPressed(HWND dialog, State& state, int step) {
    const SHORT s = Selected(dialog);
    const int target = s + step;
    if (ItemCount(state) == 0 || s == LIT_NONE || target < 0 || target >= ItemCount(state)) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    SwapItems(state, s, target);
    WinDeleteLboxItem(dialog, ID_ITEM_LIST, s);
    WinInsertLboxItem(dialog, ID_ITEM_LIST, SHORT(target), EntryLine(state, target));
    WinSelectLboxItem(dialog, ID_ITEM_LIST, SHORT(target), 1);
}

void InsertSeparatorPressed(HWND dialog, State& state) {
    if (ItemCount(state) >= MAX_ITEMS - 1) {
        ShowFull(state, "Add A Separator");
        return;
    }
    InsertSeparator(state);
    FillList(dialog, state);
}

void DonePressed(HWND dialog, State& state) {
    UserMenu& menu = state.menus[state.currentMenu];
    menu.name = FieldText(dialog, ID_MENU_NAME);
    SetUserMenuTitle(state, state.currentMenu);
    WinDismissDlg(dialog, DID_OK);
}

void InitEditItems(HWND dialog, State& state) {
    WinSetDlgItemTextLimit(dialog, ID_MENU_NAME, kMenuNameLimit);
    WinSetDlgItemText(dialog, ID_MENU_NAME, state.menus[state.currentMenu].name.str());
    state.currentItem = 0;
    FillList(dialog, state);
    CenterDialog(dialog);
}

}  // namespace

void ShowEditItems(State& state, HWND owner) {
    if (state.currentMenu < 0 || state.currentMenu >= state.menuCount) return;
    WinDlgBox(HWND_DESKTOP, owner, EditItemsDlgProc, DLG_EDIT_ITEMS, &state);
}

MRESULT EditItemsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG: {
            State& state = *reinterpret_cast<State*>(mp2);
            WinSetWindowPtr(dialog, &state);
            InitEditItems(dialog, state);
            return 0;
        }
        case WM_CONTROL:
            if (SHORT1FROMMP(mp1) == ID_ITEM_LIST && SHORT2FROMMP(mp1) == LN_ENTER) {
                WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(ID_EDIT_ITEM), 0);
                return 0;
            }
            break;
        case WM_COMMAND: {
            State& state = DialogState(dialog);
            switch (SHORT1FROMMP(mp1)) {
                case ID_ADD_ITEM:
                    AddItemPressed(dialog, state);
                    return 0;
                case ID_EDIT_ITEM:
                    EditItemPressed(dialog, state);
                    return 0;
                case ID_REMOVE_ITEM:
                    RemoveItemPressed(dialog, state);
                    return 0;
                case ID_MOVE_ITEM_UP:
                    MoveItemPressed(dialog, state, -1);
                    return 0;
                case ID_MOVE_ITEM_DOWN:
                    MoveItemPressed(dialog, state, +1);
                    return 0;
                case ID_INSERT_SEPARATOR:
                    InsertSeparatorPressed(dialog, state);
                    return 0;
                case DID_OK:
                    DonePressed(dialog, state);
                    return 0;
                default:
                    break;  // Esc closes without storing the name
            }
            break;
        }
        default:
            break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace pennant
