#include "pm/files.h"
#include "pm/message_box.h"
#include "state/config_location.h"
#include "state/config_writer.h"
#include "state/configuration.h"
#include "state/menu_appearance.h"

namespace pennant {

bool SaveConfiguration(State& state) {
    const std::string path = ConfigurationFilePath();
    const MenuAppearance appearance = QueryMenuAppearance(state.bar.menu);
    if (DosReplaceFile(path, FormatConfiguration(state, appearance)) != 0) {
        WinMessageBox(HWND_DESKTOP, state.bar.client, kSaveErrorText, "", 0, MB_ERROR | MB_OK | MB_MOVEABLE);
        return false;
    }
    // Only a written file changes the state.
    state.options.menuFont = appearance.font;
    state.options.menuColors = appearance.colors;
    return true;
}

}  // namespace pennant
