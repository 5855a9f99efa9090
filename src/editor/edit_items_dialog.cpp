/*
 * Lets the user rename the current menu and add, edit, remove, reorder or separate its entries.
 * The dialog procedure sends each button to one handler, which takes the selected list line as a
 * slot number, changes the table and then brings the list in line, either by a full refill or by
 * touching one line. All of this rests on list line k showing slot k of the current menu. The
 * editor's currentMenu must be set before the dialog opens and stay the same while it is up;
 * currentItem carries the selection into the item editor and back to the refill.
 */
#include "editor/edit_items_dialog.h"

#include "bar/bar_operations.h"
#include "editor/check_marks.h"
#include "editor/edit_item_data_dialog.h"
#include "editor/field_text.h"
#include "editor/item_table.h"
#include "editor/name_dialog.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/message_box.h"
#include "pm/window.h"

namespace pennant {

namespace {

// The same 19 bytes that Add A Menu allows, so both ways of naming a menu accept the same length.
constexpr USHORT kMenuNameLimit = 19;
constexpr USHORT kItemNameLimit = 23;
constexpr const char* kFullText = "Error!  Maximum number of items for this menu already defined!";

int ItemCount(const MenuEditing& edit) { return edit.settings.menus[edit.editor.currentMenu].itemCount; }
// Gives LIT_NONE (-1) when no line is selected, so a caller must rule that out before using the
// result as a slot.
SHORT Selected(HWND dialog) { return WinQueryLboxSelectedItem(dialog, ID_ITEM_LIST); }

void ShowFull(const MenuEditing& edit, const char* title) {
    WinMessageBox(HWND_DESKTOP, edit.bar.windows.frame, kFullText, title, 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

void FillList(HWND dialog, const MenuEditing& edit) {
    WinDeleteAllLboxItems(dialog, ID_ITEM_LIST);
    for (int k = 0; k < ItemCount(edit); ++k) WinInsertLboxItem(dialog, ID_ITEM_LIST, LIT_END, EntryLine(edit, k));
    // An empty menu has no line to select. Otherwise currentItem decides the selection, so callers
    // set it before they refill.
    if (ItemCount(edit) > 0) WinSelectLboxItem(dialog, ID_ITEM_LIST, SHORT(edit.editor.currentItem), 1);
}

void AddItemPressed(HWND dialog, const MenuEditing& edit) {
    // Remembered so that the refill selects the same line again if the name dialog is cancelled;
    // AddItem overwrites it with the new slot.
    edit.editor.currentItem = Selected(dialog);
    if (ItemCount(edit) >= MAX_ITEMS) {
        ShowFull(edit, "Add Item");
        return;
    }
    // The new item stays whatever the item editor ends with.
    NameRequest request;
    request.edit = &edit;
    request.field = ID_NEW_ITEM_NAME;
    request.limit = kItemNameLimit;
    // These lambdas capture nothing because NameRequest holds plain function pointers; the menu
    // data reaches them as an argument.
    request.hasRoom = [](const MenuEditing& s) { return ItemCount(s) < MAX_ITEMS; };
    request.take = [](const MenuEditing& s, std::string_view name) { AddItem(s, name); };
    // By now AddItem has made the new entry the current item, so the item editor opens on it.
    if (AskName(dialog, DLG_ADD_ITEM, request) == DID_OK) ShowEditItemData(edit, dialog);
    FillList(dialog, edit);
}

void EditItemPressed(HWND dialog, const MenuEditing& edit) {
    edit.editor.currentItem = Selected(dialog);
    const MenuItem* item = edit.settings.itemAt(edit.editor.currentMenu, edit.editor.currentItem);
    // There is no range check of the selection here: a null from itemAt is what stops the edit.
    // Separators have nothing to edit and get the same alarm.
    if (!item || item->isSeparator()) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    ShowEditItemData(edit, dialog);
    FillList(dialog, edit);  // the name may have changed
}

void RemoveItemPressed(HWND dialog, const MenuEditing& edit) {
    const SHORT s = Selected(dialog);
    if (ItemCount(edit) == 0 || s == LIT_NONE || s >= ItemCount(edit)) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    // "No" is the default button, so a stray Enter does not delete the entry.
    const ULONG answer = WinMessageBox(
        HWND_DESKTOP, edit.bar.windows.frame,
        "If you remove this item, there will be no way to recover it.  Are you sure you want to remove this item?",
        "Remove Item", 0, MB_MOVEABLE | MB_WARNING | MB_YESNO | MB_DEFBUTTON2);
    // Any other answer, a failed message box included, keeps the entry.
    if (answer != MBID_YES) return;
    const bool last = s == ItemCount(edit) - 1;
    WinDeleteLboxItem(dialog, ID_ITEM_LIST, s);
    RemoveItem(edit, s);
    const SHORT next = last ? SHORT(s - 1) : s;
    WinSelectLboxItem(dialog, ID_ITEM_LIST, next < 0 ? SHORT(0) : next, 1);
}

// Moves the selected entry one place by `step` (-1 toward the top).
void MoveItemPressed(HWND dialog, const MenuEditing& edit, int step) {
    const SHORT s = Selected(dialog);
    const int target = s + step;
    // LIT_NONE needs its own test: moving down from -1 gives target 0, which would pass the range
    // check.
    if (ItemCount(edit) == 0 || s == LIT_NONE || target < 0 || target >= ItemCount(edit)) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    SwapItems(edit, s, target);
    WinDeleteLboxItem(dialog, ID_ITEM_LIST, s);
    WinInsertLboxItem(dialog, ID_ITEM_LIST, SHORT(target), EntryLine(edit, target));
    WinSelectLboxItem(dialog, ID_ITEM_LIST, SHORT(target), 1);
}

void InsertSeparatorPressed(HWND dialog, const MenuEditing& edit) {
    // Stops one entry earlier than adding an item does: with 24 slots, a menu of 23 entries still
    // takes an item but no separator.
    if (ItemCount(edit) >= MAX_ITEMS - 1) {
        ShowFull(edit, "Add A Separator");
        return;
    }
    InsertSeparator(edit);
    FillList(dialog, edit);
}

void DonePressed(HWND dialog, const MenuEditing& edit) {
    UserMenu& menu = edit.settings.menus[edit.editor.currentMenu];
    menu.name = FieldText(dialog, ID_MENU_NAME);
    // The title call gets the table and an index but no text, so the new name must be stored
    // before it.
    SetUserMenuTitle(edit.settings, edit.bar.windows.menu, edit.editor.currentMenu);
    WinDismissDlg(dialog, DID_OK);
}

void InitEditItems(HWND dialog, const MenuEditing& edit) {
    WinSetDlgItemTextLimit(dialog, ID_MENU_NAME, kMenuNameLimit);
    WinSetDlgItemText(dialog, ID_MENU_NAME, edit.settings.menus[edit.editor.currentMenu].name.str());
    // Must precede the refill, which selects currentItem; the old value may belong to another
    // menu.
    edit.editor.currentItem = 0;
    FillList(dialog, edit);
    CenterDialog(dialog);
}

}  // namespace

void ShowEditItems(const MenuEditing& edit, HWND owner) {
    // Also turns away the initial currentMenu of 100, which names no menu.
    if (edit.editor.currentMenu < 0 || edit.editor.currentMenu >= edit.settings.menuCount) return;
    DlgBoxWithData(HWND_DESKTOP, owner, EditItemsDlgProc, DLG_EDIT_ITEMS, edit);
}

MRESULT EditItemsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const MenuEditing* edit = DialogData<const MenuEditing>(dialog, msg, mp2);
    // Messages for which no data is found get default handling, so the code below can dereference
    // the pointer.
    if (!edit) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            InitEditItems(dialog, *edit);
            return 0;
        case WM_CONTROL:
            if (SHORT1FROMMP(mp1) == ID_ITEM_LIST && SHORT2FROMMP(mp1) == LN_ENTER) {
                // Enter or a double-click on a line takes the same path as the Edit button.
                WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(ID_EDIT_ITEM), 0);
                return 0;
            }
            break;
        // Handled commands return 0 because WinDefDlgProc would otherwise dismiss the dialog on
        // any WM_COMMAND.
        case WM_COMMAND: {
            switch (SHORT1FROMMP(mp1)) {
                case ID_ADD_ITEM:
                    AddItemPressed(dialog, *edit);
                    return 0;
                case ID_EDIT_ITEM:
                    EditItemPressed(dialog, *edit);
                    return 0;
                case ID_REMOVE_ITEM:
                    RemoveItemPressed(dialog, *edit);
                    return 0;
                case ID_MOVE_ITEM_UP:
                    MoveItemPressed(dialog, *edit, -1);
                    return 0;
                case ID_MOVE_ITEM_DOWN:
                    MoveItemPressed(dialog, *edit, +1);
                    return 0;
                case ID_INSERT_SEPARATOR:
                    InsertSeparatorPressed(dialog, *edit);
                    return 0;
                case DID_OK:
                    DonePressed(dialog, *edit);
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
