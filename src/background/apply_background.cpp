#include "background/apply_background.h"

#include "pm/desktop_background.h"
#include "pm/file_dialog.h"
#include "pm/message_box.h"
#include "state/config_location.h"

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

void ReportUnloadable(const std::string& path, HWND owner) {
    WinMessageBox(HWND_DESKTOP, owner,
                  "The background bitmap could not be shown:\n\n" + path +
                      "\n\nThe file may be missing, unreadable, too large or not a picture.",
                  "Pennant - Background Bitmap", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

// The outcome of the picture at `path`, once it is known.
void TakeOutcome(BackgroundState& background, const std::string& path, HWND owner, pm::BackgroundOutcome outcome) {
    if (outcome == pm::BackgroundOutcome::Done) {
        background.bitmapApplied = 1;
    } else if (outcome == pm::BackgroundOutcome::FileNotLoaded) {
        if (background.reportsHeld) {
            background.unloadableHeld = path;
        } else {
            ReportUnloadable(path, owner);
        }
    }
}

}  // namespace

void ApplyBackground(const BarOptions& options, BackgroundState& background, HWND owner) {
    if (options.bitmapEnabled == 0 && background.bitmapApplied == 0) return;

    DESKTOP desktop;
    desktop.fl = SDT_DESTROY;
    if (background.bitmapApplied == 1) WinSetDesktopBkgnd(HWND_DESKTOP, desktop);

    SetStyle(desktop, options.bitmapStyle);
    // The record's field has room for one byte fewer than the option's.
    // A bare name is a file in the program's folder, not in the current one.
    desktop.szFile = FixedString<CCHMAXPATH>(InProgramFolder(options.bitmapPath.str())).str();
    if (options.bitmapEnabled == 0) return;
    // The record goes with the program, and the backend before it.
    const std::string path = desktop.szFile;
    const pm::BackgroundOutcome started = WinSetDesktopBkgnd(
        HWND_DESKTOP, desktop,
        [&background, path, owner](pm::BackgroundOutcome outcome) { TakeOutcome(background, path, owner, outcome); });
    if (started != pm::BackgroundOutcome::Pending) TakeOutcome(background, path, owner, started);
}

void HoldBackgroundReports(BackgroundState& background) {
    background.reportsHeld = true;
    background.unloadableHeld.clear();
}

void ReleaseBackgroundReports(BackgroundState& background, HWND owner) {
    background.reportsHeld = false;
    const std::string held = std::move(background.unloadableHeld);
    background.unloadableHeld.clear();
    if (!held.empty()) ReportUnloadable(held, owner);
}

}  // namespace pennant
