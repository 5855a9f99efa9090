#include "shell/start_up.h"

#include "background/apply_background.h"
#include "bar/bar_operations.h"
#include "clock/clock_text.h"
#include "clock/clock_timer.h"
#include "launch/startup_list.h"
#include "pm/bar_requests.h"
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

// The shipped files' defaults come from the data folder. The process's
// current folder stays as it was: what lives in the program's folder
// (PENNANT.INI, STARTPRG.CMD, files named without a folder) is reached by
// its full path (state/config_location.h).
void SetShippedFileDefaults(BarOptions& options, const std::string& dataFolder) {
    options.bitmapPath = dataFolder + "/" + std::string(kShippedBitmap);
    options.chimePath = dataFolder + "/" + std::string(kShippedChime);
}

void SetCalendarToToday(Program& program) {
    const std::tm today = QueryLocalTime();
    program.scheduler.calendarMonth = today.tm_mon;
    program.scheduler.calendarYear = today.tm_year;
}

}  // namespace

bool StartUp(Program& program, const StartupArguments& arguments) {
    const std::string folder = DosQueryProgramDir();  // created when missing
    if (const InstanceLockResult lock = AcquireInstanceLock(folder); lock.outcome != InstanceLockResult::TAKEN) {
        ReportLockRefused(folder, lock);
        return false;
    }
    // Only the lock holder saves, so no copy here is still being written.
    DosRemoveLeftoverCopies(folder + "/" + kConfigurationFileName);

    QueryScreenMetrics(program);
    CreateBar(program);
    ShowPointer(SPTR_WAIT);
    BlankUserMenuSlots(program);
    program.fileDialog = FILEDLG{};
    SubclassMenuBar(program);
    const std::string dataFolder = DataDirectoryFor(arguments.executablePath);
    SetShippedFileDefaults(program.settings.options, dataFolder);
    SetCalendarToToday(program);

    // A file, even one whose menus were all removed, means the user has
    // chosen; only a first run is offered the installed applications.
    if (!LoadAndApplyConfiguration(program).fileRead) OfferInstalledApplications(program);
    LocateShippedFiles(program.settings.options, dataFolder);
    SortReminders(program.settings.reminders, program.settings.reminders.count);
    // Only now may the session's end save: before loading, a save would
    // overwrite PENNANT.INI with the defaults.
    RouteSessionEnd(program.bar.windows.client);
    RouteSysValueChanges(program.bar.windows.client);

    StartMinuteTimer(program.clock, program.bar.windows.client);
    UpdateClockText(program.settings.options, program.bar.windows.menu);
    WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
    if (program.settings.options.resizeDesktopOnBoot != 0 && program.settings.options.barAtTop == 1)
        ResizeDesktop(program.bar.metrics);
    HoldBackgroundReports(program.background);
    ApplyBackground(program.settings.options, program.background, program.bar.windows.client);
    RunStartupList(program.settings, program.launch, program.bar.windows.frame);
    ShowPointer(SPTR_ARROW);

    WinSetFocus(HWND_DESKTOP, program.bar.windows.frame);
    HookStart(program.bar.windows.frame);
    PassHookOptions(program.settings.options, program.bar.metrics);
    if (program.settings.options.trayEnabled != 0) WinShowTray(program.bar.windows.frame, true);
    if (program.settings.options.hideBar != 0)
        WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
    // `pennant --popup` and the like reach the bar from now on.
    RouteBarRequests(program.bar.windows.client);
    // Only now: the box's own event loop must not meet the bar's placing
    // and docking above, which could leave the bar unmapped.
    ReleaseBackgroundReports(program.background, program.bar.windows.client);
    return true;
}

void ShutDown(Program& program) {
    RouteBarRequests(NULLHANDLE);
    RouteSessionEnd(NULLHANDLE);
    RouteSysValueChanges(NULLHANDLE);
    StopMinuteTimer(program.clock, program.bar.windows.client);
    program.clock.clockTimerId = 0;
    HookStop();
    // The icons go back to their programs while the bar's window still holds them.
    WinShowTray(program.bar.windows.frame, false);
    if (program.shell.popupMenu != NULLHANDLE) WinDestroyWindow(program.shell.popupMenu);
    program.shell.popupMenu = NULLHANDLE;
    WinDestroyWindow(program.bar.windows.frame);
    program.bar.windows = FrameWindows{};
    ReleaseInstanceLock();
}

int PennantMain(Program& program, const StartupArguments& arguments) {
    if (!StartUp(program, arguments)) return 1;
    WinMessageLoop();
    ShutDown(program);
    return 0;
}

}  // namespace pennant
