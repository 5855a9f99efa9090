#include "shell/save_configuration.h"

#include "bar/bar_operations.h"
#include "pm/message_box.h"
#include "state/configuration.h"

namespace pennant {

bool SaveConfiguration(Settings& settings, const FrameWindows& bar) {
    const MenuAppearance appearance = QueryMenuAppearance(bar.menu);
    if (!WriteConfiguration(settings, appearance)) {
        WinMessageBox(HWND_DESKTOP, bar.client, kSaveErrorText, "", 0, MB_ERROR | MB_OK | MB_MOVEABLE);
        return false;
    }
    // Only a written file changes the settings.
    settings.options.menuFont = appearance.font;
    settings.options.menuColors = appearance.colors;
    return true;
}

}  // namespace pennant
