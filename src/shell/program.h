// The whole program's state, owned by start-up: the stored settings and each
// part's run-time record. The shell hands each part what it works on.
#pragma once

#include "background/background_state.h"
#include "bar/bar_state.h"
#include "clock/clock_state.h"
#include "editor/editor_state.h"
#include "editor/menu_editing.h"
#include "launch/launch_state.h"
#include "pm/file_dialog.h"
#include "scheduler/scheduler_state.h"
#include "scheduler/scheduling.h"
#include "shell/shell_state.h"
#include "state/settings.h"

namespace pennant {

struct Program {
    Settings settings;  // what PENNANT.INI holds
    BarState bar;
    ClockState clock;
    SchedulerState scheduler;
    EditorState editor;
    LaunchState launch;
    BackgroundState background;
    ShellState shell;
    // The one record of every file dialog: its szFullFile keeps the
    // directory of the last file chosen in any of them.
    FILEDLG fileDialog;

    // What the reminder engine and the scheduler's dialogs work on.
    Scheduling scheduling() { return {settings, scheduler, launch, bar.windows, fileDialog}; }
    // What the menu editor works on.
    MenuEditing menuEditing() { return {settings, editor, bar, fileDialog}; }
};

}  // namespace pennant
