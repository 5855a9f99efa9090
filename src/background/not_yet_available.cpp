// The background is not built yet: nothing is applied, and the dialog's
// command says so.
#include "background/background.h"
#include "pm/message_box.h"

namespace pennant {

void ApplyBackground(State&) {
    // Nothing yet: the desktop keeps the background it has.
}

void ShowBackgroundBitmap(State& state) {
    WinMessageBox(HWND_DESKTOP, state.bar.client, "The background bitmap is not available in this version yet.",
                  "Pennant", 0, MB_MOVEABLE | MB_INFORMATION | MB_OK);
}

}  // namespace pennant
