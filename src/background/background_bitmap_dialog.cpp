#include "background/background_bitmap_dialog.h"

#include <cstdio>

#include "pm/dialog.h"
#include "pm/window.h"
#include "state/find_file.h"

namespace pennant {

namespace {

constexpr std::int32_t kScaled = 0x80;
constexpr std::int32_t kTiled = 0x40;
constexpr std::int32_t kFewestTiles = 1;
constexpr std::int32_t kMostTiles = 32;
constexpr USHORT kPathLimit = 259;
constexpr const char* kFindTitle = "Pennant - Find A Background Image";

// What the dialog works on: the state, whose bitmapStyle holds only the tile
// count while the dialog is open, and the style as it was stored when it
// opened, which Esc puts back.
struct BitmapDialog {
    State* state;
    std::int32_t openingStyle;
};

BitmapDialog* DataOf(HWND dialog) { return static_cast<BitmapDialog*>(WinQueryWindowPtr(dialog)); }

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

void InitDialog(HWND dialog, State& state) {
    BarOptions& options = state.options;
    WinCheckButton(dialog, IDC_STYLE_NORMAL, BST_CHECKED);
    if (options.bitmapStyle & kScaled) {
        WinCheckButton(dialog, IDC_STYLE_SCALED, BST_CHECKED);
    } else if (options.bitmapStyle & kTiled) {
        WinCheckButton(dialog, IDC_STYLE_TILED, BST_CHECKED);
        EnableTiling(dialog, true);
    }
    options.bitmapStyle &= ~(kScaled | kTiled);
    ShowTileCount(dialog, options.bitmapStyle);
    WinSetDlgItemTextLimit(dialog, IDC_BITMAP_PATH, kPathLimit);
    WinSetDlgItemText(dialog, IDC_BITMAP_PATH, options.bitmapPath.str());
    WinCheckButton(dialog, IDC_DISPLAY_BITMAP, options.bitmapEnabled != 0 ? BST_CHECKED : BST_UNCHECKED);
    CenterDialog(dialog);
}

void ChangeTileCount(HWND dialog, std::int32_t& count, std::int32_t step) {
    if (step < 0 && count > kFewestTiles) count += step;
    if (step > 0 && count < kMostTiles) count += step;
    ShowTileCount(dialog, count);
}

void FindBitmapFile(HWND dialog, State& state) {
    if (const auto chosen = FindFile(state, dialog, kFindTitle, "*.BMP")) {
        state.options.bitmapPath = *chosen;
        WinSetDlgItemText(dialog, IDC_BITMAP_PATH, state.options.bitmapPath.str());
    }
}

void StoreAndClose(HWND dialog, State& state) {
    BarOptions& options = state.options;
    options.bitmapPath = FixedString<kPathLimit + 1>(WinQueryDlgItemText(dialog, IDC_BITMAP_PATH)).view();
    options.bitmapEnabled = IsChecked(dialog, IDC_DISPLAY_BITMAP) ? 1 : 0;
    if (IsChecked(dialog, IDC_STYLE_SCALED)) options.bitmapStyle += kScaled;
    if (IsChecked(dialog, IDC_STYLE_TILED)) options.bitmapStyle += kTiled;
    WinDismissDlg(dialog, 1);
}

MRESULT Command(HWND dialog, BitmapDialog& data, MPARAM mp1, MPARAM mp2) {
    State& state = *data.state;
    switch (SHORT1FROMMP(mp1)) {
        case IDC_FEWER_TILES:
            ChangeTileCount(dialog, state.options.bitmapStyle, -1);
            return 0;
        case IDC_MORE_TILES:
            ChangeTileCount(dialog, state.options.bitmapStyle, +1);
            return 0;
        case IDC_FIND_BITMAP:
            FindBitmapFile(dialog, state);
            return 0;
        case IDC_BITMAP_OK:
            StoreAndClose(dialog, state);
            return 0;
        case DID_CANCEL:
            // Leaving without OK keeps the style as it was, not a centred one.
            state.options.bitmapStyle = data.openingStyle;
            return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
    }
}

MRESULT BackgroundBitmapDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        auto* data = reinterpret_cast<BitmapDialog*>(mp2);
        WinSetWindowPtr(dialog, data);
        if (data) InitDialog(dialog, *data->state);
        return 0;
    }
    BitmapDialog* data = DataOf(dialog);
    if (!data) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_CONTROL:
            if (SHORT2FROMMP(mp1) == BN_CLICKED) EnableTiling(dialog, IsChecked(dialog, IDC_STYLE_TILED));
            return 0;
        case WM_COMMAND:
            return Command(dialog, *data, mp1, mp2);
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace

void ShowBackgroundBitmap(State& state) {
    BitmapDialog data{&state, state.options.bitmapStyle};
    WinDlgBox(HWND_DESKTOP, state.bar.frame, BackgroundBitmapDlgProc, DLG_BACKGROUND_BITMAP, &data);
}

}  // namespace pennant
