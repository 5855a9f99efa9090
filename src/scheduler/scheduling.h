// What the reminder engine and the scheduler's dialogs work on: the stored
// reminders (with the menus a launch reminder names and the pop-up's repeat
// interval), the scheduler's own run-time values, the launcher a launch
// reminder starts its item through, the bar that owns the dialogs, and the
// program's shared file dialog record.
#pragma once

#include "launch/launch_state.h"
#include "pm/file_dialog.h"
#include "pm/window.h"
#include "scheduler/scheduler_state.h"
#include "state/settings.h"

namespace pennant {

struct Scheduling {
    Settings& settings;
    SchedulerState& scheduler;
    LaunchState& launch;
    const FrameWindows& bar;
    FILEDLG& fileDialog;
};

}  // namespace pennant
