/*
 * Lets the user change or reset the bar menu's colours in a modal dialog. ShowMenuColors collects
 * the indices of the colours the platform shows and runs MenuColorsDlgProc, which fills the list
 * and passes buttons and list events to ChangeColor or DefaultColor. Both turn the selected line
 * into a colour index, update the stored option, then the live menu, then the list line. Changes
 * take effect at once, so closing the dialog has nothing left to store.
 */
#include "appearance/menu_colors_dialog.h"

#include <array>
#include <cstdio>
#include <vector>

#include "bar/bar_operations.h"
#include "pm/choosers.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"

namespace pennant {

namespace {

// Index k here is also the index into kMenuColorIds and menuColors, so all three must keep one
// order. A name left out still compiles and leaves a null pointer in the last place.
constexpr std::array<const char*, MENU_COLOR_COUNT> kNames = {
    "Foreground",
    "Background",
    "Highlight foreground",
    "Highlight background",
    "Disabled foreground",
    "Disabled background",
    "Border",
    "Active frame",
    "Inactive frame",
    "Active title text",
    "Active title background",
    "Inactive title text",
    "Inactive title background",
    "Shadow",
    "Menu text",
    "Menu background",
    "Menu highlight text",
    "Menu highlight background",
    "Menu disabled text",
    "Menu disabled background",
};

// What the dialog works on, and the colours it lists (their kMenuColorIds
// places), line by line.
struct MenuColors {
    BarOptions& options;
    const FrameWindows& bar;
    std::vector<int> listed;
};

void FillList(HWND dialog, const MenuColors& colors) {
    WinDeleteAllLboxItems(dialog, IDC_COLOR_LIST);
    for (const int k : colors.listed)
        WinInsertLboxItem(dialog, IDC_COLOR_LIST, LIT_END, MenuColorLine(k, colors.options.menuColors[k]));
}

void ShowLine(HWND dialog, const MenuColors& colors, SHORT line) {
    const int k = colors.listed[std::size_t(line)];
    WinSetLboxItemText(dialog, IDC_COLOR_LIST, line, MenuColorLine(k, colors.options.menuColors[k]));
}

// Gives LIT_NONE for no selection or a line outside `listed`, so callers can index `listed` with
// any other result.
SHORT SelectedLine(HWND dialog, const MenuColors& colors) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_COLOR_LIST);
    return line >= 0 && std::size_t(line) < colors.listed.size() ? line : LIT_NONE;
}

void ChangeColor(HWND dialog, MenuColors& colors) {
    const SHORT line = SelectedLine(dialog, colors);
    if (line == LIT_NONE) return;
    const int k = colors.listed[std::size_t(line)];
    const std::int32_t now = colors.options.menuColors[k];
    // COLOR_NOT_SET is no colour to start from, so white is passed instead; a cancel leaves an
    // unset colour unset.
    const std::optional<std::int32_t> chosen =
        WinColorDlg(dialog, kNames[std::size_t(k)], now == COLOR_NOT_SET ? 0xFFFFFF : now);
    if (!chosen) return;
    colors.options.menuColors[k] = *chosen;
    SetMenuColor(colors.bar.menu, kMenuColorIds[std::size_t(k)], *chosen);
    // Builds its text from the option, so it has to follow the store above.
    ShowLine(dialog, colors, line);
}

void DefaultColor(HWND dialog, MenuColors& colors) {
    const SHORT line = SelectedLine(dialog, colors);
    if (line == LIT_NONE) return;
    const int k = colors.listed[std::size_t(line)];
    colors.options.menuColors[k] = COLOR_NOT_SET;
    // Removing the menu's own setting, rather than setting some colour, lets the default show
    // through.
    WinRemovePresParam(colors.bar.menu, kMenuColorIds[std::size_t(k)]);
    ShowLine(dialog, colors, line);
}

}  // namespace

const char* MenuColorName(int k) { return k >= 0 && k < MENU_COLOR_COUNT ? kNames[std::size_t(k)] : ""; }

std::string MenuColorLine(int k, std::int32_t rgb) {
    char line[64];
    if (rgb == COLOR_NOT_SET) {
        std::snprintf(line, sizeof line, "%s (default)", MenuColorName(k));
    } else {
        // The mask keeps the value to six digits: Border with 0x0000FF gives "Border  #0000ff".
        std::snprintf(line, sizeof line, "%s  #%06x", MenuColorName(k), unsigned(rgb) & 0xFFFFFFu);
    }
    return line;
}

MRESULT MenuColorsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MenuColors* colors = DialogData<MenuColors>(dialog, msg, mp2);
    if (!colors) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            CenterDialog(dialog);
            FillList(dialog, *colors);
            if (!colors->listed.empty()) WinSelectLboxItem(dialog, IDC_COLOR_LIST, 0, 1);
            return 0;
        case WM_CONTROL:
            if (SHORT1FROMMP(mp1) == IDC_COLOR_LIST && SHORT2FROMMP(mp1) == LN_ENTER) ChangeColor(dialog, *colors);
            return 0;
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case IDC_CHANGE_COLOR:
                    // Returning 0 after the change keeps the dialog open; the default procedure
                    // would close it on a command.
                    ChangeColor(dialog, *colors);
                    return 0;
                case IDC_DEFAULT_COLOR:
                    DefaultColor(dialog, *colors);
                    return 0;
                default:
                    break;  // Close and Esc
            }
            break;
        default:
            break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

void ShowMenuColors(BarOptions& options, const FrameWindows& bar) {
    MenuColors colors{options, bar, {}};
    // Colours this platform's menus do not show are kept and written back,
    // but not offered.
    for (int k = 0; k < MENU_COLOR_COUNT; ++k) {
        if (WinQueryColorShown(kMenuColorIds[std::size_t(k)])) colors.listed.push_back(k);
    }
    DlgBoxWithData(HWND_DESKTOP, bar.frame, MenuColorsDlgProc, DLG_MENU_COLORS, colors);
}

}  // namespace pennant
