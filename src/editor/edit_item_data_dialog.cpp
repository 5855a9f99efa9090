/*
 * Edits one menu item in place while a modal dialog is open. ShowEditItemData holds the dialog's
 * record, WM_INITDLG copies the item into it, and later messages look the item up again before a
 * handler gets it. Find File, a drop and the Settings button write into the stored item at once,
 * while typed text and check marks otherwise wait for OK; Cancel and Reset therefore copy the
 * opening values back. LoadControls carries the item to the controls, StoreFields and CheckedFlags
 * carry them back.
 */
#include "editor/edit_item_data_dialog.h"

#include <string>

#include "bar/bar_operations.h"
#include "editor/check_marks.h"
#include "editor/field_text.h"
#include "editor/session_types.h"
#include "pm/app_type.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/drag.h"
#include "pm/file_dialog.h"
#include "pm/hook.h"
#include "pm/message_box.h"
#include "pm/object.h"
#include "pm/window.h"

namespace pennant {

namespace {

constexpr USHORT kNameLimit = 23;
constexpr USHORT kPathLimit = 260;
constexpr USHORT kArgumentsLimit = 31;
constexpr const char* kFindTitle = "Pennant - Find A File To Add";
// Linux programs mostly have no extension: every file is offered.
constexpr const char* kFindPattern = "*";

// The dialog's own record: what the editor works on and the item as it was
// at opening.
struct ItemEditor {
    const MenuEditing* edit = nullptr;
    MenuItem opening;
};

// Looked up each time: the dialog's nested loop keeps no record's address.
MenuItem* EditedItem(const ItemEditor& editor) {
    // Can be null when the current menu and item numbers lead to no item, so the dialog procedure
    // tests the result before it calls a handler.
    return editor.edit->settings.itemAt(editor.edit->editor.currentMenu, editor.edit->editor.currentItem);
}

// Serves both directions: from the item to the opening copy at the start, and back again on Cancel
// and Reset.
void CopyItem(MenuItem& to, const MenuItem& from) {
    to.flags = from.flags;
    to.name = from.name.view();
    to.directory = from.directory.view();
    to.program = from.program.view();
    to.arguments = from.arguments.view();
}

// The order counts, because later calls override earlier ones. The WPS settings box first switches
// the whole group, then the WPS object type takes the two start-size boxes away, and an empty
// program disables the Settings button last, even when the box is checked.
void UpdateEnabledStates(HWND dialog, const MenuItem& item) {
    const bool wpsSettings = IsChecked(dialog, ID_USE_WPS_SETTINGS);
    for (const SessionType& type : kSessionTypes) WinEnableControl(dialog, type.button, !wpsSettings);
    WinEnableControl(dialog, ID_START_MINIMIZED, !wpsSettings);
    WinEnableControl(dialog, ID_START_MAXIMIZED, !wpsSettings);
    WinEnableControl(dialog, ID_ITEM_SETTINGS, wpsSettings);
    if (IsChecked(dialog, ID_TYPE_WPS_OBJECT)) {
        WinEnableControl(dialog, ID_START_MAXIMIZED, 0);
        WinEnableControl(dialog, ID_START_MINIMIZED, 0);
    }
    WinEnableControl(dialog, ID_USE_WPS_SETTINGS,
                     !IsChecked(dialog, ID_TYPE_WPS_OBJECT) && !IsChecked(dialog, ID_TYPE_PM));
    // What is stored counts, not what is typed.
    if (item.program.empty()) WinEnableControl(dialog, ID_ITEM_SETTINGS, 0);
}

// Used at opening, on Reset, after a found file and after a drop, so it sets check marks as well
// as texts and keeps nothing of what the controls showed before.
void LoadControls(HWND dialog, const MenuItem& item) {
    WinSetDlgItemTextLimit(dialog, ID_ITEM_NAME, kNameLimit);
    WinSetDlgItemText(dialog, ID_ITEM_NAME, item.name.str());
    WinSetDlgItemTextLimit(dialog, ID_ITEM_PROGRAM, kPathLimit);
    WinSetDlgItemText(dialog, ID_ITEM_PROGRAM, item.program.str());
    WinSetDlgItemTextLimit(dialog, ID_ITEM_ARGUMENTS, kArgumentsLimit);
    WinSetDlgItemText(dialog, ID_ITEM_ARGUMENTS, item.arguments.str());
    WinSetDlgItemTextLimit(dialog, ID_ITEM_DIRECTORY, kPathLimit);
    WinSetDlgItemText(dialog, ID_ITEM_DIRECTORY, item.directory.str());

    SetChecked(dialog, ID_START_MAXIMIZED, false);
    SetChecked(dialog, ID_START_MINIMIZED, false);
    // When an item carries both flags, maximized wins and only one box is checked.
    if (item.flags & ITEM_MAXIMIZED) {
        SetChecked(dialog, ID_START_MAXIMIZED, true);
    } else if (item.flags & ITEM_MINIMIZED) {
        SetChecked(dialog, ID_START_MINIMIZED, true);
    }
    const USHORT shown = SessionButtonFor(item.flags);
    // Sets the type buttons by comparison, so one that was checked earlier is cleared as well.
    for (const SessionType& type : kSessionTypes) SetChecked(dialog, type.button, type.button == shown);
    SetChecked(dialog, ID_USE_WPS_SETTINGS, (item.flags & ITEM_WPS_SETTINGS) != 0);
    // Has to come last, since it reads the check marks set above.
    UpdateEnabledStates(dialog, item);
}

void StoreFields(HWND dialog, MenuItem& item) {
    item.name = FieldText(dialog, ID_ITEM_NAME);
    item.program = FieldText(dialog, ID_ITEM_PROGRAM);
    item.arguments = FieldText(dialog, ID_ITEM_ARGUMENTS);
    item.directory = FieldText(dialog, ID_ITEM_DIRECTORY);
}

// Disabled buttons count by their check state too.
std::int16_t CheckedFlags(HWND dialog) {
    // Built up from 0 and not from the item's flags, so only what the controls show is stored. The
    // first checked type in table order gives the base, and the three boxes add their bits.
    std::int16_t flags = 0;
    for (const SessionType& type : kSessionTypes) {
        if (IsChecked(dialog, type.button)) {
            flags = type.flags;
            break;
        }
    }
    if (IsChecked(dialog, ID_START_MAXIMIZED)) flags |= ITEM_MAXIMIZED;
    if (IsChecked(dialog, ID_START_MINIMIZED)) flags |= ITEM_MINIMIZED;
    if (IsChecked(dialog, ID_USE_WPS_SETTINGS)) flags |= ITEM_WPS_SETTINGS;
    return flags;
}

// "/usr/bin/gimp" -> "/usr/bin"; a file at the root keeps "/".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A bare name such as "gimp" has no folder and gives an empty directory.
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void FindFile(HWND dialog, ItemEditor& editor, MenuItem& item) {
    FILEDLG& files = editor.edit->fileDialog;
    files.pszTitle = kFindTitle;
    files.fl = FDS_OPEN_DIALOG | FDS_CENTER;
    files.szFullFile = (files.szFullFile + kFindPattern).substr(0, CCHMAXPATH - 1);
    if (WinFileDlg(HWND_DESKTOP, dialog, files) == NULLHANDLE || files.lReturn != LONG(DID_OK)) {
        files.szFullFile.clear();
        return;
    }
    const std::string chosen = WithoutControlCharacters(files.szFullFile);
    item.program = chosen;
    item.directory = FolderOf(chosen);
    // The type is asked for the path as the dialog returned it, since the text without control
    // characters might no longer name the file. The assignment replaces the item's earlier flags.
    item.flags = FlagsForAppType(DosQueryAppType(files.szFullFile));
    LoadControls(dialog, item);
    const std::size_t slash = files.szFullFile.rfind('/');
    // Leaves "/usr/bin/" of "/usr/bin/gimp" for the next dialog that uses this record, and nothing
    // when there is no slash.
    files.szFullFile.erase(slash == std::string::npos ? 0 : slash + 1);
}

void OpenSettings(HWND dialog, const MenuEditing& edit, MenuItem& item) {
    // The lookup below reads the stored item, so the typed text has to be stored first.
    StoreFields(dialog, item);
    // A WPS object is named by directory and program joined as they stand, with no separator
    // added: "/home/desk/" and "Printer" give "/home/desk/Printer". Other items are named by the
    // program alone.
    const std::string object =
        (item.flags & ITEM_WPS_OBJECT) ? item.directory.str() + item.program.str() : item.program.str();
    const HOBJECT found = WinQueryObject(object);
    // Both failures, an object not found and one that does not take the open request, fall through
    // to the message.
    if (found != 0 && WinSetObjectData(found, "OPEN=SETTINGS")) return;
    WinMessageBox(HWND_DESKTOP, edit.bar.windows.frame,
                  "Could not locate the specified WPS object!\n\nThe pathname and/or directory you specified may "
                  "not be correct.",
                  "Pennant Error!", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

MRESULT DragOver(MPARAM mp1) {
    // Accepts a drag of exactly one item, which is why Drop reads index 0 alone.
    const USHORT answer = DrgQueryDragitemCount(DrgAccessDraginfo(mp1)) == 1 ? DOR_DROP : DOR_NEVERDROP;
    return MRFROM2SHORT(answer, DO_UNKNOWN);
}

void Drop(HWND dialog, MPARAM mp1, MenuItem& item) {
    const std::optional<DRAGITEM> dropped = DrgQueryDragitem(DrgAccessDraginfo(mp1), 0);
    // A dragged item that cannot be read leaves the menu item as it was.
    if (!dropped) return;
    item.name = WithoutControlCharacters(dropped->hstrTargetName);
    item.program = WithoutControlCharacters(dropped->hstrSourceName);
    item.directory = WithoutControlCharacters(dropped->hstrContainerName);
    item.flags = ITEM_WPS_OBJECT;
    SetChecked(dialog, ID_TYPE_WPS_OBJECT, true);
    LoadControls(dialog, item);
    WinSetFocus(HWND_DESKTOP, dialog);
}

MRESULT OnCommand(HWND dialog, ItemEditor& editor, MenuItem& item, USHORT command) {
    switch (command) {
        case DID_OK:
            item.flags = CheckedFlags(dialog);
            StoreFields(dialog, item);
            WinDismissDlg(dialog, DID_OK);
            return 0;
        // Undoes what Find File, a drop or the Settings button already stored. The dialog ends
        // with the same result as for OK, and ShowEditItemData does not look at it.
        case DID_CANCEL:
            CopyItem(item, editor.opening);
            WinDismissDlg(dialog, DID_OK);
            return 0;
        case ID_ITEM_RESET:
            CopyItem(item, editor.opening);
            LoadControls(dialog, item);
            return 0;
        case ID_FIND_FILE:
            FindFile(dialog, editor, item);
            return 0;
        case ID_ITEM_SETTINGS:
            OpenSettings(dialog, *editor.edit, item);
            return 0;
        // Other commands are answered here and do not reach WinDefDlgProc.
        default:
            return 0;
    }
}

}  // namespace

void ShowEditItemData(const MenuEditing& edit, HWND owner) {
    const pm::HookOptions options = CurrentHookOptions(edit.settings.options, edit.bar.metrics);
    // Passes force-on-top as 0 while the dialog runs; the stored option is not changed.
    HookSetOptions(options.barAtTop, options.barHeight, 0, options.popupEnabled, options.popupTrigger);
    // May live on this stack frame because the dialog is modal and the call below returns only
    // after it has closed.
    ItemEditor editor;
    editor.edit = &edit;
    DlgBoxWithData(HWND_DESKTOP, owner, EditItemDataDlgProc, DLG_EDIT_ITEM_DATA, editor);
    // Must follow the dialog, or the hook library would keep force-on-top at 0. It reads the
    // options again instead of reusing the values taken before.
    PassHookOptions(edit.settings.options, edit.bar.metrics);
}

MRESULT EditItemDataDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    ItemEditor* editor = DialogData<ItemEditor>(dialog, msg, mp2);
    if (msg == WM_INITDLG && editor) {
        CenterDialog(dialog);
        MenuItem* item = EditedItem(*editor);
        if (!item) {
            WinDismissDlg(dialog, DID_OK);
            return 0;
        }
        // Taken before any handler can change the item, since Cancel and Reset depend on it.
        CopyItem(editor->opening, *item);
        LoadControls(dialog, *item);
        return 0;
    }
    MenuItem* item = editor ? EditedItem(*editor) : nullptr;
    // Covers both a record that has not arrived yet and an item that can no longer be found.
    if (!item) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_CONTROL: {
            const USHORT id = SHORT1FROMMP(mp1);
            // A click on one start-size box clears the other; CheckedFlags would otherwise store
            // both bits.
            if (SHORT2FROMMP(mp1) == BN_CLICKED && id == ID_START_MAXIMIZED)
                SetChecked(dialog, ID_START_MINIMIZED, false);
            if (SHORT2FROMMP(mp1) == BN_CLICKED && id == ID_START_MINIMIZED)
                SetChecked(dialog, ID_START_MAXIMIZED, false);
            UpdateEnabledStates(dialog, *item);
            break;
        }
        case WM_COMMAND:
            return OnCommand(dialog, *editor, *item, SHORT1FROMMP(mp1));
        case DM_DRAGOVER:
            return DragOver(mp1);
        case DM_DROP:
            Drop(dialog, mp1, *item);
            break;
        default:
            break;
    }
    // WM_CONTROL and DM_DROP come here too after their own handling, unlike commands and
    // DM_DRAGOVER, which return their answer directly.
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace pennant
