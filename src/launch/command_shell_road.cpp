// The command-shell road: an item with no program opens a command shell in
// its folder.
#include "launch/launch_errors.h"
#include "launch/launch_roads.h"
#include "launch/task_switch.h"

namespace pennant {

namespace {

// The session type of a command shell; nothing for an item that is neither
// DOS nor OS/2.
std::optional<USHORT> ShellSessionType(std::int16_t flags) {
    if (flags & ITEM_DOS) return (flags & ITEM_WINDOWED) ? SSF_TYPE_WINDOWEDVDM : SSF_TYPE_VDM;
    if (flags & ITEM_OS2) return (flags & ITEM_WINDOWED) ? SSF_TYPE_WINDOWABLEVIO : SSF_TYPE_FULLSCREEN;
    return std::nullopt;
}

}  // namespace

void LaunchCommandShell(LaunchState& launch, HWND bar, const MenuItem& item, const std::string& title) {
    STARTDATA data = CommonStartData();
    data.PgmTitle = title;
    data.PgmInputs = "/K cd " + item.directory.str();
    if (item.flags & ITEM_MAXIMIZED) {
        data.PgmControl = SSF_CONTROL_MAXIMIZE;
    } else if (item.flags & ITEM_MINIMIZED) {
        data.PgmControl = SSF_CONTROL_MINIMIZE;
    }
    const std::optional<USHORT> type = ShellSessionType(item.flags);
    if (!type) {
        ShowLaunchError(bar, kCommandShellErrorText, "");
        return;
    }
    data.SessionType = *type;
    data.ObjectBuffer.assign(2, '\0');
    data.ObjectBuffLen = 2;
    data.WorkingDirectory = ItemFolder(item);
    // A shell that cannot open here (no terminal emulator) is not left silent.
    const STARTEDSESSION started = DosStartSessionWithId(data);
    if (!IsStarted(started.result)) {
        ShowStartError(bar, started.result, kCommandShellErrorText, "");
        return;
    }
    SwitchToNewTasks(launch, bar, FirstWindowRequestOf(data, started));
}

}  // namespace pennant
