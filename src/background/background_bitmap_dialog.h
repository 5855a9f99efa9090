// The Background Bitmap dialog (dialog 12): whether the desktop shows a
// picture, how (centred, scaled or tiled n x n) and which file.
#pragma once

#include "pm/file_dialog.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_BACKGROUND_BITMAP = 12;

// Control ids of dialog 12.
inline constexpr USHORT IDC_DISPLAY_BITMAP = 101;
inline constexpr USHORT IDC_STYLE_NORMAL = 102;
inline constexpr USHORT IDC_STYLE_SCALED = 103;
inline constexpr USHORT IDC_STYLE_TILED = 104;
inline constexpr USHORT IDC_TILE_COUNT = 105;
inline constexpr USHORT IDC_TILING_AS = 106;
inline constexpr USHORT IDC_FEWER_TILES = 110;
inline constexpr USHORT IDC_MORE_TILES = 111;
inline constexpr USHORT IDC_CURRENT_IMAGE = 98;
inline constexpr USHORT IDC_BITMAP_PATH = 130;
inline constexpr USHORT IDC_FIND_BITMAP = 140;
inline constexpr USHORT IDC_BITMAP_OK = 1;

// Opens the dialog modally over `owner`, the bar (command 21), with the
// program's shared file dialog record. OK stores the choice;
// Esc keeps the style stored when it opened. Applying is the caller's.
void ShowBackgroundBitmap(BarOptions& options, FILEDLG& fileDialog, HWND owner);

}  // namespace pennant
