#include "shell/start_up.h"

#include <filesystem>
#include <system_error>

#include "background/apply_background.h"
#include "bar/bar_operations.h"
#include "clock/clock_text.h"
#include "clock/clock_timer.h"
#include "launch/startup_list.h"
#include "pm/files.h"
#include "pm/hook.h"
#include "pm/instance_lock.h"
#include "pm/local_time.h"
#include "pm/message_box.h"
#include "pm/session_end.h"
#include "pm/system_values.h"
#include "pm/tray.h"
#include "scheduler/reminders.h"
#include "shell/apply_configuration.h"
#include "shell/bar_creation.h"
#include "shell/data_directory.h"
#include "shell/desktop_resize.h"
#include "shell/first_run_menus.h"
#include "shell/menu_bar_subclass.h"
#include "state/config_location.h"
#include "state/shipped_files.h"

namespace pennant {

namespace {

void ShowPointer(LONG systemPointer) {
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, systemPointer, 0));
}

void ReportLockRefused(const std::string& folder, const InstanceLockResult& lock) {
    const std::string text =
        lock.outcome == InstanceLockResult::HELD_ELSEWHERE
            ? "Pennant is already running with the configuration in " + folder +
                  ".  This copy ends without changing it."
            : "Pennant cannot take its lock " + lock.lockPath + " (" + lock.reason +
                  "), so another copy may be running.  This copy ends without changing the configuration.";
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, text, "Pennant", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

// PENNANT.INI and STARTPRG.CMD are read and written in the current
// directory; the shipped files' defaults come from the data folder.
void EnterProgramDirectory(State& state, const std::string& folder, const std::string& dataFolder) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        WinMessageBox(HWND_DESKTOP, state.bar.frame, "Could not switch to the directory holding the application",
                      folder, 0, MB_MOVEABLE | MB_ERROR | MB_OK);
    }
    state.options.bitmapPath = dataFolder + "/" + std::string(kShippedBitmap);
    state.options.chimePath = dataFolder + "/" + std::string(kShippedChime);
}

void SetCalendarToToday(State& state) {
    const std::tm today = QueryLocalTime();
    state.calendarMonth = today.tm_mon;
    state.calendarYear = today.tm_year;
}

}  // namespace

bool StartUp(State& state, const StartupArguments& arguments) {
    const std::string folder = DosQueryProgramDir();  // created when missing
    if (const InstanceLockResult lock = AcquireInstanceLock(folder); lock.outcome != InstanceLockResult::TAKEN) {
        ReportLockRefused(folder, lock);
        return false;
    }
    // Only the lock holder saves, so no copy here is still being written.
    DosRemoveLeftoverCopies(folder + "/" + kConfigurationFileName);

    QueryScreenMetrics(state);
    CreateBar(state);
    ShowPointer(SPTR_WAIT);
    BlankUserMenuSlots(state);
    state.fileDialog = FILEDLG{};
    SubclassMenuBar(state);
    const std::string dataFolder = DataDirectoryFor(arguments.executablePath);
    EnterProgramDirectory(state, folder, dataFolder);
    SetCalendarToToday(state);

    // A file, even one whose menus were all removed, means the user has
    // chosen; only a first run is offered the installed applications.
    if (!LoadAndApplyConfiguration(state).fileRead) OfferInstalledApplications(state);
    LocateShippedFiles(state.options, dataFolder);
    SortReminders(state, state.reminderCount);
    // Only now may the session's end save: before loading, a save would
    // overwrite PENNANT.INI with the defaults.
    RouteSessionEnd(state.bar.client);
    RouteSysValueChanges(state.bar.client);

    StartMinuteTimer(state);
    UpdateClockText(state, state.bar.menu);
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
    if (state.options.resizeDesktopOnBoot != 0 && state.options.barAtTop == 1) ResizeDesktop(state);
    const bool backgroundShown = ShowBackground(state);
    RunStartupList(state);
    ShowPointer(SPTR_ARROW);

    WinSetFocus(HWND_DESKTOP, state.bar.frame);
    HookStart(state.bar.frame);
    PassHookOptions(state);
    WinShowTray(state.bar.frame, state.options.trayEnabled != 0);
    if (state.options.hideBar != 0) WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
    // Only now: the box's own event loop must not meet the bar's placing
    // and docking above, which could leave the bar unmapped.
    if (!backgroundShown) ReportUnloadableBackground(state);
    return true;
}

void ShutDown(State& state) {
    RouteSessionEnd(NULLHANDLE);
    RouteSysValueChanges(NULLHANDLE);
    StopMinuteTimer(state);
    state.clockTimerId = 0;
    HookStop();
    // The icons go back to their programs while the bar's window still holds them.
    WinShowTray(state.bar.frame, false);
    if (state.popupMenu != NULLHANDLE) WinDestroyWindow(state.popupMenu);
    state.popupMenu = NULLHANDLE;
    WinDestroyWindow(state.bar.frame);
    state.bar = FrameWindows{};
    ReleaseInstanceLock();
}

int PennantMain(State& state, const StartupArguments& arguments) {
    if (!StartUp(state, arguments)) return 1;
    WinMessageLoop();
    ShutDown(state);
    return 0;
}

}  // namespace pennant
