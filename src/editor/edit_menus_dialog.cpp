/*
 * Runs the list of user menus and keeps three things in step: the stored table, the bar and the
 * list box. Each button handler reads the selected line as a menu index, lets the menu table
 * functions change the table and the bar together, and then updates the list itself. List line m
 * must therefore show menu m. The editor's currentMenu is set before the item dialog opens, since
 * that dialog takes its menu from there, and menuEditorOpen keeps a second instance from starting.
 */
#include "editor/edit_menus_dialog.h"

#include "editor/check_marks.h"
#include "editor/edit_items_dialog.h"
#include "editor/menu_table.h"
#include "editor/name_dialog.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/message_box.h"
#include "pm/window.h"

namespace pennant {

namespace {

constexpr USHORT kNameLimit = 19;
// The buttons that need a menu to work on. They are disabled while the table is empty; Add is not
// among them, so the first menu can still be made.
constexpr USHORT kMenuButtons[] = {ID_EDIT_MENU, ID_REMOVE_MENU, ID_MOVE_MENU_LEFT, ID_MOVE_MENU_RIGHT};

void EnableMenuButtons(HWND dialog, bool enable) {
    for (USHORT id : kMenuButtons) WinEnableControl(dialog, id, enable);
}

void InsertNames(HWND dialog, const MenuEditing& edit) {
    for (int m = 0; m < edit.settings.menuCount; ++m)
        WinInsertLboxItem(dialog, ID_MENU_LIST, LIT_END, edit.settings.menus[m].name.str());
}

void RefillList(HWND dialog, const MenuEditing& edit) {
    WinDeleteAllLboxItems(dialog, ID_MENU_LIST);
    InsertNames(dialog, edit);
    // Selects by currentMenu, which AddMenu sets to the new menu and the other callers set from
    // the selection.
    WinSelectLboxItem(dialog, ID_MENU_LIST, SHORT(edit.editor.currentMenu), 1);
}

SHORT Selected(HWND dialog) { return WinQueryLboxSelectedItem(dialog, ID_MENU_LIST); }

void AddMenuPressed(HWND dialog, const MenuEditing& edit) {
    // Lets the refill restore this selection if no name is given.
    edit.editor.currentMenu = Selected(dialog);
    if (edit.settings.menuCount >= MAX_MENUS) {
        WinMessageBox(HWND_DESKTOP, edit.bar.windows.frame, "Error!  Maximum number of user-menus already defined!",
                      "Add A Menu", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
        return;
    }
    NameRequest request;
    request.edit = &edit;
    request.field = ID_NEW_MENU_NAME;
    request.limit = kNameLimit;
    // Asked again when OK is pressed, in addition to the check above.
    request.hasRoom = [](const MenuEditing& e) { return e.settings.menuCount < MAX_MENUS; };
    request.take = [](const MenuEditing& e, std::string_view name) { AddMenu(e, name); };
    AskName(dialog, DLG_ADD_MENU, request);
    // Needed when the first menu has just been added; with menus already there it changes nothing,
    // and after a cancel on an empty table the buttons stay off.
    if (edit.settings.menuCount > 0) EnableMenuButtons(dialog, true);
    RefillList(dialog, edit);
}

void EditMenuPressed(HWND dialog, const MenuEditing& edit) {
    const SHORT s = Selected(dialog);
    if (edit.settings.menuCount == 0 || s == LIT_NONE || s >= edit.settings.menuCount) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        return;
    }
    // Set only once the selection is known to be a real menu, because the item dialog and its
    // table functions index the menus with it.
    edit.editor.currentMenu = s;
    ShowEditItems(edit, dialog);
    RefillList(dialog, edit);  // the name may have changed there
}

void RemoveMenuPressed(HWND dialog, const MenuEditing& edit) {
    // The count before removal, which the choice of the next selection below relies on.
    const int n = edit.settings.menuCount;
    const SHORT s = Selected(dialog);
    if (n == 0 || s == LIT_NONE || s >= n) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    const ULONG answer = WinMessageBox(
        HWND_DESKTOP, edit.bar.windows.frame,
        "If you remove this menu, there will be no way to recover it.  Are you sure you want to remove this menu?",
        "Remove Menu", 0, MB_MOVEABLE | MB_WARNING | MB_YESNO | MB_DEFBUTTON2);
    // Anything but Yes, a failed message box included, leaves the menu alone.
    if (answer != MBID_YES) return;
    WinDeleteLboxItem(dialog, ID_MENU_LIST, s);
    // Removal can take a moment: for menu 0 of 7 it makes six swaps, each setting two bar titles.
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, 0));
    RemoveMenu(edit, s);
    // The menu that moves up into the gap is selected, or the one before it if the last was
    // removed. With 3 menus, removing 2 selects 1 and removing 0 selects 0; removing the only menu
    // gives -1, raised to 0.
    const SHORT next = s == n - 1 ? SHORT(s - 1) : s;
    WinSelectLboxItem(dialog, ID_MENU_LIST, next < 0 ? SHORT(0) : next, 1);
    if (edit.settings.menuCount == 0) EnableMenuButtons(dialog, false);
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, 0));
}

// Moves the selected menu one place by `step` (-1 toward the front).
void MoveMenuPressed(HWND dialog, const MenuEditing& edit, int step) {
    const SHORT s = Selected(dialog);
    const int target = s + step;
    // The test for LIT_NONE (-1) is not covered by the range: a step of +1 from it would give the
    // valid index 0.
    if (edit.settings.menuCount == 0 || s == LIT_NONE || target < 0 || target >= edit.settings.menuCount) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, 0));
    // The lower index goes first; the other order would exchange the same contents and only set
    // the titles in reverse.
    SwapMenus(edit, std::min<int>(s, target), std::max<int>(s, target));
    WinDeleteLboxItem(dialog, ID_MENU_LIST, s);
    // After the swap the moved menu sits at target, so its name is read from there. Deleting and
    // inserting this one line also shifts its neighbour into the vacated place.
    WinInsertLboxItem(dialog, ID_MENU_LIST, SHORT(target), edit.settings.menus[target].name.str());
    WinSelectLboxItem(dialog, ID_MENU_LIST, SHORT(target), 1);
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, 0));
}

void InitEditMenus(HWND dialog, const MenuEditing& edit) {
    InsertNames(dialog, edit);
    if (edit.settings.menuCount == 0) {
        EnableMenuButtons(dialog, false);
    } else {
        // Starts at the first menu rather than currentMenu, which may still hold its initial 100.
        WinSelectLboxItem(dialog, ID_MENU_LIST, 0, 1);
    }
    CenterDialog(dialog);
}

}  // namespace

void ShowEditMenus(const MenuEditing& edit) {
    // The pop-up menu still comes while a dialog is open: one editor at a
    // time works on the table.
    if (edit.editor.menuEditorOpen) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    // Set before the modal call, which keeps dispatching messages, and cleared once it returns,
    // whatever the result.
    edit.editor.menuEditorOpen = 1;
    DlgBoxWithData(HWND_DESKTOP, edit.bar.windows.client, EditMenusDlgProc, DLG_EDIT_MENUS, edit);
    edit.editor.menuEditorOpen = 0;
}

MRESULT EditMenusDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const MenuEditing* edit = DialogData<const MenuEditing>(dialog, msg, mp2);
    if (!edit) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            InitEditMenus(dialog, *edit);
            return 0;
        case WM_CONTROL:
            if (SHORT1FROMMP(mp1) == ID_MENU_LIST && SHORT2FROMMP(mp1) == LN_ENTER) {
                // Enter or a double-click in the list acts as the Edit button, with the same
                // checks.
                WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(ID_EDIT_MENU), 0);
                return 0;
            }
            break;
        // Each handled command returns 0; one that reaches WinDefDlgProc closes the dialog.
        case WM_COMMAND: {
            switch (SHORT1FROMMP(mp1)) {
                case ID_ADD_MENU:
                    AddMenuPressed(dialog, *edit);
                    return 0;
                case ID_EDIT_MENU:
                    EditMenuPressed(dialog, *edit);
                    return 0;
                case ID_REMOVE_MENU:
                    RemoveMenuPressed(dialog, *edit);
                    return 0;
                case ID_MOVE_MENU_LEFT:
                    MoveMenuPressed(dialog, *edit, -1);
                    return 0;
                case ID_MOVE_MENU_RIGHT:
                    MoveMenuPressed(dialog, *edit, +1);
                    return 0;
                default:
                    break;  // "~Done" and Esc close
            }
            break;
        }
        default:
            break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace pennant
