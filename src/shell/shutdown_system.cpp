#include "shell/shutdown_system.h"

#include "pm/message_box.h"
#include "pm/shutdown.h"
#include "shell/save_configuration.h"

namespace pennant {

void ShutdownSystem(Program& program) {
    const ULONG answer = WinMessageBox(
        HWND_DESKTOP, program.bar.windows.frame,
        "Are you sure that you want to close all windows and active programs and shutdown your system?  Select OK "
        "to continue shutdown.  Select Cancel to end this task.",
        "Pennant - Shutdown System", 0, MB_MOVEABLE | MB_WARNING | MB_OKCANCEL | MB_DEFBUTTON2);
    // Only a plain OK goes on: a box closed any other way shuts nothing down.
    if (answer != MBID_OK) return;

    SaveConfiguration(program.settings, program.bar.windows);  // reports its own failure; the shutdown goes on
    WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
    // Asked before the quit is posted, so that a refusal can still be shown
    // in a box before the loop ends.
    if (!WinShutdownSystem()) {
        WinMessageBox(HWND_DESKTOP, program.bar.windows.frame, "The system refused to shut down.",
                      "Pennant - Shutdown System", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
    }
    WinPostMsg(program.bar.windows.client, WM_QUIT, 0, 0);
}

}  // namespace pennant
