/*
 * Shows the menus' items beside the startup list and edits that list directly in the caller's
 * settings, one button press at a time. The available list is filled once, and a line of it is
 * later traced back by the same walk through the menus. A line of the current list has the same
 * number as its entry in startupList, so each edit must keep the array, startupCount and the shown
 * lines in step. Only the launch check box waits for DID_OK.
 */
#include "launch/startup_list_dialog.h"

#include <string>
#include <utility>

#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/message_box.h"
#include "pm/window.h"
#include "state/fixed_string.h"

namespace pennant {

namespace {

constexpr const char* kAddTitle = "Add a start up item";
constexpr const char* kListFullText = "No room to add an additional task!";
constexpr const char* kNothingSelectedText = "You must first select an item to add!";
constexpr const char* kMenuSelectedText = "You need to select an item -- not a menu!";
// Lines of the available list show item names after this prefix.
constexpr std::string_view kItemLinePrefix = "  - ";

// Null for a separator as well as for a position without an item, so both are left out of the
// available list and shown as missing in the current one.
const MenuItem* NamedItemAt(const Settings& settings, int menuIndex, int itemIndex) {
    const MenuItem* item = settings.itemAt(menuIndex, itemIndex);
    return item && !item->isSeparator() ? item : nullptr;
}

void ShowAddError(HWND bar, const char* text) {
    WinMessageBox(HWND_DESKTOP, bar, text, kAddTitle, 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

void FillAvailable(HWND dialog, const Settings& settings) {
    WinDeleteAllLboxItems(dialog, ID_STARTUP_AVAILABLE);
    for (int m = 0; m < settings.menuCount && m < MAX_MENUS; ++m) {
        WinInsertLboxItem(dialog, ID_STARTUP_AVAILABLE, LIT_END, settings.menus[m].name.str());
        for (int i = 0; i < settings.menus[m].itemCount; ++i) {
            if (const MenuItem* item = NamedItemAt(settings, m, i))
                WinInsertLboxItem(dialog, ID_STARTUP_AVAILABLE, LIT_END,
                                  std::string(kItemLinePrefix) + item->name.str());
        }
    }
}

// Whether line `line` of the available list is an item's rather than a
// menu's: a menu line's text after four characters could equal an item name.
bool IsItemLine(const Settings& settings, SHORT line) {
    int at = 0;
    for (int m = 0; m < settings.menuCount && m < MAX_MENUS; ++m) {
        if (at++ == line) return false;
        for (int i = 0; i < settings.menus[m].itemCount; ++i) {
            if (NamedItemAt(settings, m, i) && at++ == line) return true;
        }
    }
    return false;
}

// An entry whose item is gone still gets a line; leaving it out would shift the later lines away
// from their index in startupList.
std::string EntryLine(const Settings& settings, const StartupEntry& entry) {
    const MenuItem* item = NamedItemAt(settings, entry.menuIndex, entry.itemIndex);
    return item ? item->name.str() : kMissingItemLine;
}

void FillCurrent(HWND dialog, const Settings& settings) {
    WinDeleteAllLboxItems(dialog, ID_STARTUP_CURRENT);
    for (int p = 0; p < settings.startupCount; ++p)
        WinInsertLboxItem(dialog, ID_STARTUP_CURRENT, LIT_END, EntryLine(settings, settings.startupList[p]));
}

void RefillCurrentSelecting(HWND dialog, const Settings& settings, SHORT line) {
    FillCurrent(dialog, settings);
    // A line of -1, which RemoveSelected passes once the list is empty, selects nothing.
    if (line >= 0 && line < settings.startupCount) WinSelectLboxItem(dialog, ID_STARTUP_CURRENT, line, 1);
}

// Appends every named item whose name is the selected line's text after
// its prefix, menu by menu, as long as the list has room.
void AddSelected(HWND dialog, Settings& settings, HWND bar) {
    if (settings.startupCount >= MAX_STARTUP) {
        ShowAddError(bar, kListFullText);
        return;
    }
    const SHORT selected = WinQueryLboxSelectedItem(dialog, ID_STARTUP_AVAILABLE);
    if (selected == LIT_NONE) {
        ShowAddError(bar, kNothingSelectedText);
        return;
    }
    if (!IsItemLine(settings, selected)) {
        ShowAddError(bar, kMenuSelectedText);
        return;
    }
    const FixedString<32> line(WinQueryLboxItemText(dialog, ID_STARTUP_AVAILABLE, selected));
    // Four is the length of kItemLinePrefix; the size test keeps substr from throwing on a shorter
    // text.
    const std::string_view name = line.size() > 4 ? line.view().substr(4) : std::string_view();
    bool matched = false;
    for (int m = 0; m < settings.menuCount && m < MAX_MENUS; ++m) {
        for (int i = 0; i < settings.menus[m].itemCount; ++i) {
            const MenuItem* item = NamedItemAt(settings, m, i);
            if (!item || item->name.view() != name) continue;
            // Set before the room test, so that a match which no longer fits does not bring up the
            // menu message below.
            matched = true;
            if (settings.startupCount >= MAX_STARTUP) continue;  // never more than the list holds
            // The entry holds a position, not a name. Two menus that each have an "Editor" give
            // two entries, and adding it again repeats both.
            settings.startupList[settings.startupCount++] = StartupEntry{m, i};
            WinInsertLboxItem(dialog, ID_STARTUP_CURRENT, LIT_END, item->name.str());
        }
    }
    if (!matched) ShowAddError(bar, kMenuSelectedText);
}

void RemoveSelected(HWND dialog, Settings& settings) {
    const SHORT p = WinQueryLboxSelectedItem(dialog, ID_STARTUP_CURRENT);
    if (p == LIT_NONE || p >= settings.startupCount) return;
    for (int k = p; k + 1 < settings.startupCount; ++k) settings.startupList[k] = settings.startupList[k + 1];
    --settings.startupCount;
    RefillCurrentSelecting(dialog, settings, std::min<SHORT>(p, static_cast<SHORT>(settings.startupCount - 1)));
}

void MoveSelected(HWND dialog, Settings& settings, int step) {
    const SHORT p = WinQueryLboxSelectedItem(dialog, ID_STARTUP_CURRENT);
    const int target = p + step;
    if (p == LIT_NONE || target < 0 || target >= settings.startupCount) return;
    std::swap(settings.startupList[p], settings.startupList[target]);
    // The selection follows the entry, so pressing the button again carries it further.
    RefillCurrentSelecting(dialog, settings, static_cast<SHORT>(target));
}

}  // namespace

void ShowStartupList(Settings& settings, HWND bar) {
    // The data may live on the stack because the dialog is modal: it has ended when DlgBoxWithData
    // returns.
    StartupListDialog data{settings, bar};
    DlgBoxWithData(HWND_DESKTOP, bar, StartupListDlgProc, DLG_STARTUP_LIST, data);
}

MRESULT StartupListDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    StartupListDialog* data = DialogData<StartupListDialog>(dialog, msg, mp2);
    if (!data) return WinDefDlgProc(dialog, msg, mp1, mp2);
    Settings& settings = data->settings;
    switch (msg) {
        case WM_INITDLG: {
            CenterDialog(dialog);
            FillAvailable(dialog, settings);
            FillCurrent(dialog, settings);
            WinCheckButton(dialog, ID_STARTUP_LAUNCH, settings.options.launchStartupList ? BST_CHECKED : BST_UNCHECKED);
            return 0;
        }
        case WM_COMMAND: {
            switch (SHORT1FROMMP(mp1)) {
                case ID_STARTUP_ADD:
                    AddSelected(dialog, settings, data->bar);
                    return 0;
                case ID_STARTUP_REMOVE:
                    RemoveSelected(dialog, settings);
                    return 0;
                case ID_STARTUP_CLEAR:
                    WinDeleteAllLboxItems(dialog, ID_STARTUP_CURRENT);
                    // The old entries stay in the array; the count alone says how many are in use.
                    settings.startupCount = 0;
                    return 0;
                case ID_STARTUP_UP:
                    MoveSelected(dialog, settings, -1);
                    return 0;
                case ID_STARTUP_DOWN:
                    MoveSelected(dialog, settings, +1);
                    return 0;
                case DID_OK:
                    // Read while the dialog still stands. The list edits are already in settings
                    // by now, so leaving another way keeps them but not the check box.
                    settings.options.launchStartupList =
                        WinQueryButtonCheckstate(dialog, ID_STARTUP_LAUNCH) == BST_CHECKED ? 1 : 0;
                    WinDismissDlg(dialog, DID_OK);
                    return 0;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace pennant
