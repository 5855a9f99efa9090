#include "launch/launch_errors.h"

#include "pm/message_box.h"

namespace pennant {

std::string ProgramErrorTitle(ULONG result) { return "Pennant Error code #" + std::to_string(result); }

void ShowLaunchError(const State& state, const std::string& text, const std::string& title) {
    WinMessageBox(HWND_DESKTOP, state.bar.frame, text, title, 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

}  // namespace pennant
