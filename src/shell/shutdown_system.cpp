#include "shell/shutdown_system.h"

#include "pm/message_box.h"
#include "pm/shutdown.h"
#include "state/configuration.h"

namespace pennant {

void ShutdownSystem(State& state) {
    const ULONG answer = WinMessageBox(
        HWND_DESKTOP, state.bar.frame,
        "Are you sure that you want to close all windows and active programs and shutdown your system?  Select OK "
        "to continue shutdown.  Select Cancel to end this task.",
        "Pennant - Shutdown System", 0, MB_MOVEABLE | MB_WARNING | MB_OKCANCEL | MB_DEFBUTTON2);
    // Only a plain OK goes on: a box closed any other way shuts nothing down.
    if (answer != MBID_OK) return;

    SaveConfiguration(state);  // reports its own failure; the shutdown goes on
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
    // Asked before the quit is posted, so that a refusal can still be shown
    // in a box before the loop ends.
    if (!WinShutdownSystem()) {
        WinMessageBox(HWND_DESKTOP, state.bar.frame, "The system refused to shut down.", "Pennant - Shutdown System", 0,
                      MB_MOVEABLE | MB_ERROR | MB_OK);
    }
    WinPostMsg(state.bar.client, WM_QUIT, 0, 0);
}

}  // namespace pennant
