// The program road: DOS, OS/2 and PM programs, each in a new session of its
// type, started in the item's folder with SETTINGS.INI as its environment.
#include "launch/launch_errors.h"
#include "launch/launch_roads.h"
#include "launch/settings_environment.h"
#include "launch/task_switch.h"
#include "pm/word_split.h"

namespace pennant {

namespace {

USHORT ProgramSessionType(std::int16_t flags) {
    if ((flags & ITEM_DOS) && (flags & ITEM_FULLSCREEN)) return SSF_TYPE_VDM;
    if ((flags & ITEM_DOS) && (flags & ITEM_WINDOWED)) return SSF_TYPE_WINDOWEDVDM;
    if ((flags & ITEM_OS2) && (flags & ITEM_FULLSCREEN)) return SSF_TYPE_FULLSCREEN;
    if ((flags & ITEM_OS2) && (flags & ITEM_WINDOWED)) return SSF_TYPE_WINDOWABLEVIO;
    return SSF_TYPE_PM;
}

// "/c <program> <arguments>" for the session's command processor. A
// program path that the word splitter would take apart is quoted.
std::string CommandProcessorInputs(const MenuItem& item, const std::string& arguments) {
    return "/c " + pm::QuoteWord(item.program) + " " + arguments;
}

}  // namespace

void LaunchProgram(LaunchState& launch, HWND bar, const MenuItem& item, const std::string& title,
                   const std::string& arguments) {
    STARTDATA data = CommonStartData();
    data.PgmTitle = title;
    data.PgmName = item.program.str();
    data.PgmInputs = arguments;
    data.PgmControl = SSF_CONTROL_VISIBLE;
    data.SessionType = ProgramSessionType(item.flags);
    if (item.flags & ITEM_MAXIMIZED) {
        data.PgmControl = SSF_CONTROL_MAXIMIZE;
    } else if (item.flags & ITEM_MINIMIZED) {
        data.PgmControl = SSF_CONTROL_MINIMIZE;
    }
    if (data.SessionType != SSF_TYPE_PM) {
        data.PgmInputs = CommandProcessorInputs(item, arguments);
        data.PgmName.reset();
    }
    // The session starts in the item's folder; the program's own current
    // folder is never changed, so there is nothing to put back afterwards.
    data.WorkingDirectory = ItemFolder(item);
    data.Environment = ReadSettingsEnvironment(data.WorkingDirectory);

    const STARTEDSESSION started = DosStartSessionWithId(data);
    const ULONG result = started.result;
    if (!IsStarted(result) && launch.startupQuiet == 0) {
        ShowStartError(bar, result, kProgramErrorText, ProgramErrorTitle(result));
        return;
    }
    SwitchToNewTasks(launch, bar, FirstWindowRequestOf(data, started));
}

}  // namespace pennant
