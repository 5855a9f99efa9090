/*
 * Forwards the font and colour choosers to the wired service. `choosers()` looks it up at each
 * call and keeps no copy, so the service must be wired before the first use.
 */
#include "pm/choosers.h"

#include "pm/services.h"

namespace {

pm::ChooserService& choosers() { return pm::require(pm::services().choosers, "choosers"); }

}  // namespace

std::optional<std::string> WinFontDlg(HWND owner, HWND window, const std::string& font) {
    return choosers().chooseFont(owner, window, font);
}

std::optional<std::int32_t> WinColorDlg(HWND owner, const std::string& title, std::int32_t rgb) {
    return choosers().chooseColor(owner, title, rgb);
}

BOOL WinQueryColorShown(ULONG id) { return choosers().showsColor(id); }
