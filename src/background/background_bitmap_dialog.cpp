/*
 * Edits whether and how a picture covers the desktop, working directly on the caller's options.
 * InitDialog splits bitmapStyle into style buttons and a bare tile count, the count buttons change
 * that count in place, and StoreAndClose adds the chosen style's flag back. Cancelling instead
 * restores the style saved before the dialog opened. The order matters: the flags have to be off
 * while the count is edited, and are added once, on OK.
 */
#include "background/background_bitmap_dialog.h"

#include <cstdio>

#include "choosers/find_file.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/window.h"

namespace pennant {

namespace {

// bitmapStyle packs a flag and the tile count into one number: 0x44 is tiled 4 x 4. Counts up to
// 32 stay below both flags, so adding or masking a flag leaves the count alone.
constexpr std::int32_t kScaled = 0x80;
constexpr std::int32_t kTiled = 0x40;
constexpr std::int32_t kFewestTiles = 1;
constexpr std::int32_t kMostTiles = 32;
constexpr USHORT kPathLimit = 259;
constexpr const char* kFindTitle = "Pennant - Find A Background Image";

// What the dialog works on: the options, whose bitmapStyle holds only the
// tile count while the dialog is open, the style as it was stored when it
// opened, which Esc puts back, and the shared file dialog record.
struct BitmapDialog {
    BarOptions& options;
    std::int32_t openingStyle;
    FILEDLG& fileDialog;
};

void ShowTileCount(HWND dialog, std::int32_t count) {
    char text[32];
    std::snprintf(text, sizeof text, "%d x %d", int(count), int(count));
    WinSetDlgItemText(dialog, IDC_TILE_COUNT, text);
}

void EnableTiling(HWND dialog, bool enable) {
    for (USHORT id : {IDC_TILE_COUNT, IDC_TILING_AS, IDC_FEWER_TILES, IDC_MORE_TILES}) {
        WinEnableControl(dialog, id, enable);
    }
}

bool IsChecked(HWND dialog, USHORT id) { return WinQueryButtonCheckstate(dialog, id) == BST_CHECKED; }

void InitDialog(HWND dialog, BarOptions& options) {
    WinCheckButton(dialog, IDC_STYLE_NORMAL, BST_CHECKED);
    if (options.bitmapStyle & kScaled) {
        WinCheckButton(dialog, IDC_STYLE_SCALED, BST_CHECKED);
    } else if (options.bitmapStyle & kTiled) {
        WinCheckButton(dialog, IDC_STYLE_TILED, BST_CHECKED);
        // Nothing is disabled here: for the other styles these controls keep the state they were
        // created in until a button is clicked.
        EnableTiling(dialog, true);
    }
    // Has to come after the tests above, which need the flags; 0x44 becomes 4, the number the
    // count buttons step.
    options.bitmapStyle &= ~(kScaled | kTiled);
    ShowTileCount(dialog, options.bitmapStyle);
    WinSetDlgItemTextLimit(dialog, IDC_BITMAP_PATH, kPathLimit);
    WinSetDlgItemText(dialog, IDC_BITMAP_PATH, options.bitmapPath.str());
    WinCheckButton(dialog, IDC_DISPLAY_BITMAP, options.bitmapEnabled != 0 ? BST_CHECKED : BST_UNCHECKED);
    CenterDialog(dialog);
}

// `count` is bitmapStyle itself, so a step is stored at once. Each limit binds one direction only:
// 0 can go up but not down, and 40 can go down but not up.
void ChangeTileCount(HWND dialog, std::int32_t& count, std::int32_t step) {
    if (step < 0 && count > kFewestTiles) count += step;
    if (step > 0 && count < kMostTiles) count += step;
    ShowTileCount(dialog, count);
}

void FindBitmapFile(HWND dialog, BitmapDialog& data) {
    if (const auto chosen = FindFile(data.fileDialog, dialog, kFindTitle, "*.BMP")) {
        data.options.bitmapPath = *chosen;
        WinSetDlgItemText(dialog, IDC_BITMAP_PATH, data.options.bitmapPath.str());
    }
}

void StoreAndClose(HWND dialog, BarOptions& options) {
    options.bitmapPath = FixedString<kPathLimit + 1>(WinQueryDlgItemText(dialog, IDC_BITMAP_PATH)).view();
    options.bitmapEnabled = IsChecked(dialog, IDC_DISPLAY_BITMAP) ? 1 : 0;
    // Relies on the flags being clear: 4 becomes 0x84 when scaled or 0x44 when tiled, and stays 4
    // for the normal style, so the tile count is kept whichever style is chosen.
    if (IsChecked(dialog, IDC_STYLE_SCALED)) options.bitmapStyle += kScaled;
    if (IsChecked(dialog, IDC_STYLE_TILED)) options.bitmapStyle += kTiled;
    WinDismissDlg(dialog, 1);
}

MRESULT Command(HWND dialog, BitmapDialog& data, MPARAM mp1, MPARAM mp2) {
    switch (SHORT1FROMMP(mp1)) {
        case IDC_FEWER_TILES:
            ChangeTileCount(dialog, data.options.bitmapStyle, -1);
            return 0;
        case IDC_MORE_TILES:
            ChangeTileCount(dialog, data.options.bitmapStyle, +1);
            return 0;
        case IDC_FIND_BITMAP:
            FindBitmapFile(dialog, data);
            return 0;
        case IDC_BITMAP_OK:
            StoreAndClose(dialog, data.options);
            return 0;
        case DID_CANCEL:
            // Leaving without OK keeps the style as it was, not a centred one.
            data.options.bitmapStyle = data.openingStyle;
            return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
    }
}

MRESULT BackgroundBitmapDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    BitmapDialog* data = DialogData<BitmapDialog>(dialog, msg, mp2);
    if (!data) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            InitDialog(dialog, data->options);
            return 0;
        case WM_CONTROL:
            // Which button was clicked is not checked: the tiling controls follow the tiled
            // button's present state, so leaving tiled disables them as well.
            if (SHORT2FROMMP(mp1) == BN_CLICKED) EnableTiling(dialog, IsChecked(dialog, IDC_STYLE_TILED));
            return 0;
        case WM_COMMAND:
            return Command(dialog, *data, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace

void ShowBackgroundBitmap(BarOptions& options, FILEDLG& fileDialog, HWND owner) {
    // The record lives on the stack and refers to the caller's objects, which holds because the
    // dialog is modal.
    BitmapDialog data{options, options.bitmapStyle, fileDialog};
    DlgBoxWithData(HWND_DESKTOP, owner, BackgroundBitmapDlgProc, DLG_BACKGROUND_BITMAP, data);
}

}  // namespace pennant
