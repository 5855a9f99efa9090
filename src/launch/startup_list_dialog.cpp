#include "launch/startup_list_dialog.h"

#include <string>
#include <utility>

#include "pm/dialog.h"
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

State& StateOf(HWND dialog) { return *static_cast<State*>(WinQueryWindowPtr(dialog)); }

const MenuItem* NamedItemAt(const State& state, int menuIndex, int itemIndex) {
    const MenuItem* item = state.itemAt(menuIndex, itemIndex);
    return item && !item->isSeparator() ? item : nullptr;
}

void ShowAddError(const State& state, const char* text) {
    WinMessageBox(HWND_DESKTOP, state.bar.frame, text, kAddTitle, 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

void FillAvailable(HWND dialog, const State& state) {
    WinDeleteAllLboxItems(dialog, ID_STARTUP_AVAILABLE);
    for (int m = 0; m < state.menuCount && m < MAX_MENUS; ++m) {
        WinInsertLboxItem(dialog, ID_STARTUP_AVAILABLE, LIT_END, state.menus[m].name.str());
        for (int i = 0; i < state.menus[m].itemCount; ++i) {
            if (const MenuItem* item = NamedItemAt(state, m, i))
                WinInsertLboxItem(dialog, ID_STARTUP_AVAILABLE, LIT_END,
                                  std::string(kItemLinePrefix) + item->name.str());
        }
    }
}

// Whether line `line` of the available list is an item's rather than a
// menu's: a menu line's text after four characters could equal an item name.
bool IsItemLine(const State& state, SHORT line) {
    int at = 0;
    for (int m = 0; m < state.menuCount && m < MAX_MENUS; ++m) {
        if (at++ == line) return false;
        for (int i = 0; i < state.menus[m].itemCount; ++i) {
            if (NamedItemAt(state, m, i) && at++ == line) return true;
        }
    }
    return false;
}

std::string EntryLine(const State& state, const StartupEntry& entry) {
    const MenuItem* item = NamedItemAt(state, entry.menuIndex, entry.itemIndex);
    return item ? item->name.str() : kMissingItemLine;
}

void FillCurrent(HWND dialog, const State& state) {
    WinDeleteAllLboxItems(dialog, ID_STARTUP_CURRENT);
    for (int p = 0; p < state.startupCount; ++p)
        WinInsertLboxItem(dialog, ID_STARTUP_CURRENT, LIT_END, EntryLine(state, state.startupList[p]));
}

void RefillCurrentSelecting(HWND dialog, const State& state, SHORT line) {
    FillCurrent(dialog, state);
    if (line >= 0 && line < state.startupCount) WinSelectLboxItem(dialog, ID_STARTUP_CURRENT, line, 1);
}

// Appends every named item whose name is the selected line's text after
// its prefix, menu by menu, as long as the list has room.
void AddSelected(HWND dialog, State& state) {
    if (state.startupCount >= MAX_STARTUP) {
        ShowAddError(state, kListFullText);
        return;
    }
    const SHORT selected = WinQueryLboxSelectedItem(dialog, ID_STARTUP_AVAILABLE);
    if (selected == LIT_NONE) {
        ShowAddError(state, kNothingSelectedText);
        return;
    }
    if (!IsItemLine(state, selected)) {
        ShowAddError(state, kMenuSelectedText);
        return;
    }
    const FixedString<32> line(WinQueryLboxItemText(dialog, ID_STARTUP_AVAILABLE, selected));
    const std::string_view name = line.size() > 4 ? line.view().substr(4) : std::string_view();
    bool matched = false;
    for (int m = 0; m < state.menuCount && m < MAX_MENUS; ++m) {
        for (int i = 0; i < state.menus[m].itemCount; ++i) {
            const MenuItem* item = NamedItemAt(state, m, i);
            if (!item || item->name.view() != name) continue;
            matched = true;
            if (state.startupCount >= MAX_STARTUP) continue;  // never more than the list holds
            state.startupList[state.startupCount++] = StartupEntry{m, i};
            WinInsertLboxItem(dialog, ID_STARTUP_CURRENT, LIT_END, item->name.str());
        }
    }
    if (!matched) ShowAddError(state, kMenuSelectedText);
}

void RemoveSelected(HWND dialog, State& state) {
    const SHORT p = WinQueryLboxSelectedItem(dialog, ID_STARTUP_CURRENT);
    if (p == LIT_NONE || p >= state.startupCount) return;
    for (int k = p; k + 1 < state.startupCount; ++k) state.startupList[k] = state.startupList[k + 1];
    --state.startupCount;
    RefillCurrentSelecting(dialog, state, std::min<SHORT>(p, static_cast<SHORT>(state.startupCount - 1)));
}

void MoveSelected(HWND dialog, State& state, int step) {
    const SHORT p = WinQueryLboxSelectedItem(dialog, ID_STARTUP_CURRENT);
    const int target = p + step;
    if (p == LIT_NONE || target < 0 || target >= state.startupCount) return;
    std::swap(state.startupList[p], state.startupList[target]);
    RefillCurrentSelecting(dialog, state, static_cast<SHORT>(target));
}

}  // namespace

void ShowStartupList(State& state) {
    WinDlgBox(HWND_DESKTOP, state.bar.frame, StartupListDlgProc, DLG_STARTUP_LIST, &state);
}

MRESULT StartupListDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG: {
            State& state = *reinterpret_cast<State*>(mp2);
            WinSetWindowPtr(dialog, &state);
            CenterDialog(dialog);
            FillAvailable(dialog, state);
            FillCurrent(dialog, state);
            WinCheckButton(dialog, ID_STARTUP_LAUNCH, state.options.launchStartupList ? BST_CHECKED : BST_UNCHECKED);
            return 0;
        }
        case WM_COMMAND: {
            State& state = StateOf(dialog);
            switch (SHORT1FROMMP(mp1)) {
                case ID_STARTUP_ADD:
                    AddSelected(dialog, state);
                    return 0;
                case ID_STARTUP_REMOVE:
                    RemoveSelected(dialog, state);
                    return 0;
                case ID_STARTUP_CLEAR:
                    WinDeleteAllLboxItems(dialog, ID_STARTUP_CURRENT);
                    state.startupCount = 0;
                    return 0;
                case ID_STARTUP_UP:
                    MoveSelected(dialog, state, -1);
                    return 0;
                case ID_STARTUP_DOWN:
                    MoveSelected(dialog, state, +1);
                    return 0;
                case DID_OK:
                    state.options.launchStartupList =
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
