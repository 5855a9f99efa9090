#include "appearance/menu_font.h"

#include "bar/bar_operations.h"
#include "pm/choosers.h"

namespace pennant {

void ChooseMenuFont(BarOptions& options, const FrameWindows& bar) {
    const std::optional<std::string> chosen = WinFontDlg(bar.frame, bar.menu, options.menuFont.str());
    if (!chosen) return;
    options.menuFont = *chosen;
    // The menu shows what is stored, so that a save writes what it shows.
    SetMenuFont(bar.menu, options.menuFont.str());
}

}  // namespace pennant
