/*
 * Writes the settings and reports a failure to the user as well as to the caller.
 */
#include "shell/save_configuration.h"

#include "pm/message_box.h"
#include "state/configuration.h"

namespace pennant {

bool SaveConfiguration(const Settings& settings, const FrameWindows& bar) {
    if (WriteConfiguration(settings)) return true;
    // Waits for the user's answer, so the caller gets false only after the box is closed.
    WinMessageBox(HWND_DESKTOP, bar.client, kSaveErrorText, "", 0, MB_ERROR | MB_OK | MB_MOVEABLE);
    return false;
}

}  // namespace pennant
