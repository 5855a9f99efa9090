// The WIN-OS/2 road: a command file that the command processor's "start"
// carries out.
#include "launch/launch_errors.h"
#include "launch/launch_roads.h"
#include "launch/start_command_file.h"
#include "launch/task_switch.h"
#include "pm/word_split.h"

namespace pennant {

void LaunchWinOs2Program(LaunchState& launch, HWND bar, const MenuItem& item, const std::string& arguments) {
    if (!WriteStartCommandFile(StartCommandFileText(item, arguments))) {
        ShowLaunchError(bar, kDriveErrorText, kDriveErrorTitle);
        return;
    }
    STARTDATA data = CommonStartData();
    data.PgmTitle = "Pennant\nWIN-OS/2 Launch";
    data.PgmName = "CMD.EXE";
    data.PgmInputs = "/C " + pm::QuoteWord(StartCommandFilePath());
    data.SessionType = SSF_TYPE_WINDOWABLEVIO;
    data.PgmControl = SSF_CONTROL_INVISIBLE | SSF_CONTROL_MINIMIZE;
    data.ObjectBuffer.assign(2, '\0');
    data.ObjectBuffLen = 2;
    // A start that cannot happen here (no Wine) is not left silent.
    if (const ULONG result = DosStartSession(data); !IsStarted(result)) {
        ShowStartError(bar, result, kDriveErrorText, kDriveErrorTitle);
        return;
    }
    SwitchToNewTasks(launch, bar);
}

}  // namespace pennant
