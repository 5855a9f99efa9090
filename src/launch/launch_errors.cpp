/*
 * Words the launcher's failure boxes and shows them over the owner window. ShowStartError first
 * looks the start result up in MissingHelper, and a match replaces the caller's text and title
 * with advice on what to install. Other results show the caller's own wording, and both paths end
 * in ShowLaunchError.
 */
#include "launch/launch_errors.h"

#include <optional>

#include "pm/message_box.h"
#include "pm/session.h"

namespace pennant {

namespace {

struct Helper {
    const char* what;
    const char* package;
};

// An empty result means the code does not point to a missing helper, which sends ShowStartError to
// the caller's text.
std::optional<Helper> MissingHelper(ULONG result) {
    switch (result) {
        case ERROR_SMG_TERMINAL_NOT_FOUND:
            return Helper{"a terminal emulator", "xterm"};
        case ERROR_SMG_DOSBOX_NOT_FOUND:
            return Helper{"DOSBox", "dosbox"};
        case ERROR_SMG_WINE_NOT_FOUND:
            return Helper{"Wine", "wine"};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string ProgramErrorTitle(ULONG result) { return "Pennant Error code #" + std::to_string(result); }

void ShowLaunchError(HWND owner, const std::string& text, const std::string& title) {
    WinMessageBox(HWND_DESKTOP, owner, text, title, 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

void ShowStartError(HWND owner, ULONG result, const std::string& text, const std::string& title) {
    if (const std::optional<Helper> helper = MissingHelper(result)) {
        // The chain begins with a std::string because two plain character pointers cannot be
        // joined with +.
        ShowLaunchError(owner,
                        std::string("Could not start the item: it runs in ") + helper->what +
                            ", which is not installed.\n\nInstall the Debian package \"" + helper->package +
                            "\" and try again.",
                        kMissingHelperTitle);
        return;
    }
    ShowLaunchError(owner, text, title);
}

}  // namespace pennant
