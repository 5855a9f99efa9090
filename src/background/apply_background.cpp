#include "background/apply_background.h"

#include "pm/desktop_background.h"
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

void ReportUnloadableBackground(const State& state) {
    // The record's field has room for one byte fewer than the option's.
    const std::string path = FixedString<CCHMAXPATH>(state.options.bitmapPath).str();
    WinMessageBox(HWND_DESKTOP, state.bar.client,
                  "The background bitmap could not be shown:\n\n" + path +
                      "\n\nThe file may be missing, unreadable, too large or not a picture.",
                  "Pennant - Background Bitmap", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

void ApplyBackground(State& state) {
    if (!ShowBackground(state)) ReportUnloadableBackground(state);
}

bool ShowBackground(State& state) {
    const BarOptions& options = state.options;
    if (options.bitmapEnabled == 0 && state.bitmapApplied == 0) return true;

    DESKTOP desktop;
    desktop.fl = SDT_DESTROY;
    if (state.bitmapApplied == 1) WinSetDesktopBkgnd(HWND_DESKTOP, desktop);

    SetStyle(desktop, options.bitmapStyle);
    // The record's field has room for one byte fewer than the option's.
    desktop.szFile = FixedString<CCHMAXPATH>(options.bitmapPath).str();
    if (options.bitmapEnabled == 0) return true;
    switch (WinSetDesktopBkgnd(HWND_DESKTOP, desktop)) {
        case pm::BackgroundOutcome::Done:
            state.bitmapApplied = 1;
            break;
        case pm::BackgroundOutcome::FileNotLoaded:
            return false;
        case pm::BackgroundOutcome::NoDesktop:
            break;
    }
    return true;
}

}  // namespace pennant
