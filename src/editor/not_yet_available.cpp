// The editor's dialogs are not built yet; their commands say so.
#include "editor/edit_menus_dialog.h"
#include "editor/popup_options_dialog.h"
#include "pm/message_box.h"

namespace pennant {

namespace {
void TellNotAvailable(const State& state, const char* text) {
    WinMessageBox(HWND_DESKTOP, state.bar.client, text, "Pennant", 0, MB_MOVEABLE | MB_INFORMATION | MB_OK);
}
}  // namespace

void ShowEditMenus(State& state) { TellNotAvailable(state, "Editing the menus is not available in this version yet."); }

void ShowPopupMenuOptions(State& state) {
    TellNotAvailable(state, "The Pop-Up Menu Options are not available in this version yet.");
}

}  // namespace pennant
