#include "background/apply_background.h"

#include "pm/desktop_background.h"
#include "pm/file_dialog.h"
#include "pm/message_box.h"

namespace pennant {

namespace {

constexpr std::int32_t kScaled = 0x80;
constexpr std::int32_t kTiled = 0x40;

// SDT_TILE wins when a stored style has both bits.
void SetStyle(DESKTOP& desktop, std::int32_t style) {
    desktop.fl = SDT_LOADFILE | SDT_CENTER;
    if (style & kScaled) desktop.fl = SDT_LOADFILE | SDT_SCALE;
    if (style & kTiled) {
        desktop.fl = SDT_LOADFILE | SDT_TILE;
        desktop.lTileCount = style - kTiled;
    }
}

}  // namespace

void ReportUnloadableBackground(const BarOptions& options, HWND owner) {
    // The record's field has room for one byte fewer than the option's.
    const std::string path = FixedString<CCHMAXPATH>(options.bitmapPath).str();
    WinMessageBox(HWND_DESKTOP, owner,
                  "The background bitmap could not be shown:\n\n" + path +
                      "\n\nThe file may be missing, unreadable, too large or not a picture.",
                  "Pennant - Background Bitmap", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

void ApplyBackground(const BarOptions& options, BackgroundState& background, HWND owner) {
    if (!ShowBackground(options, background)) ReportUnloadableBackground(options, owner);
}

bool ShowBackground(const BarOptions& options, BackgroundState& background) {
    if (options.bitmapEnabled == 0 && background.bitmapApplied == 0) return true;

    DESKTOP desktop;
    desktop.fl = SDT_DESTROY;
    if (background.bitmapApplied == 1) WinSetDesktopBkgnd(HWND_DESKTOP, desktop);

    SetStyle(desktop, options.bitmapStyle);
    // The record's field has room for one byte fewer than the option's.
    desktop.szFile = FixedString<CCHMAXPATH>(options.bitmapPath).str();
    if (options.bitmapEnabled == 0) return true;
    switch (WinSetDesktopBkgnd(HWND_DESKTOP, desktop)) {
        case pm::BackgroundOutcome::Done:
            background.bitmapApplied = 1;
            break;
        case pm::BackgroundOutcome::FileNotLoaded:
            return false;
        case pm::BackgroundOutcome::NoDesktop:
            break;
    }
    return true;
}

}  // namespace pennant
