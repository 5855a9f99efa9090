/*
 * Lists the scheduled reminders and lets the user open one in the editor. The list is filled from
 * the table in slot order, so a line number serves as a slot number. After an edit the table is
 * sorted again and the list rebuilt from it, which keeps the two in step.
 */
#include "scheduler/scheduled_tasks_dialog.h"

#include <cstdio>

#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/window.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_lines.h"
#include "scheduler/reminder_table.h"
#include "scheduler/sort_reminders.h"

namespace pennant {

namespace {

// Rebuilds the title and the list from nothing. LIT_END appends, so line n shows slot n, as
// ReviseTask needs; each slot below the count must hold a reminder, since it is dereferenced here.
void Refill(HWND dialog, const Scheduling& sched) {
    const int count = sched.settings.reminders.count;
    char title[80];
    std::snprintf(title, sizeof title, "%d tasks currently scheduled (out of %d possible)", count, MAX_REMINDERS);
    WinSetWindowText(dialog, title);
    WinDeleteAllLboxItems(dialog, IDC_ALL_TASKS);
    for (int slot = 0; slot < count; ++slot) {
        WinInsertLboxItem(dialog, IDC_ALL_TASKS, LIT_END,
                          ScheduledTaskLine(sched.settings, *sched.settings.reminders.entries[slot]));
    }
}

void ReviseTask(HWND dialog, const Scheduling& sched) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_ALL_TASKS);
    if (line == LIT_NONE) return;
    // The due check may have moved the table on since the list was filled.
    if (line < sched.settings.reminders.count) {
        // Hides the table through both the edit and the sort; the due check acts on slot 0, which
        // is settled only once the sort is done.
        const HiddenReminderTable hidden(sched.scheduler);
        OpenReminderEditor(sched, line);
        SortReminders(sched.settings.reminders, sched.settings.reminders.count);
    }
    Refill(dialog, sched);
    // Selects the same line number, which after the sort may show another reminder. If the list
    // has become too short, nothing is selected.
    if (line < WinQueryLboxCount(dialog, IDC_ALL_TASKS)) WinSelectLboxItem(dialog, IDC_ALL_TASKS, line, 1);
}

MRESULT ScheduledTasksDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const Scheduling* sched = DialogData<const Scheduling>(dialog, msg, mp2);
    if (!sched) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            CenterDialog(dialog);
            Refill(dialog, *sched);
            return 0;
        case WM_CONTROL:
            if (SHORT1FROMMP(mp1) == IDC_ALL_TASKS && SHORT2FROMMP(mp1) == LN_ENTER) ReviseTask(dialog, *sched);
            return 0;
        case WM_COMMAND:
            // Esc and the rest are ignored: only OK closes the list.
            if (SHORT1FROMMP(mp1) == IDC_SCHEDULED_TASKS_OK) WinDismissDlg(dialog, 1);
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace

void ShowScheduledTasks(const Scheduling& sched, HWND owner) {
    DlgBoxWithData(HWND_DESKTOP, owner, ScheduledTasksDlgProc, DLG_SCHEDULED_TASKS, sched);
}

}  // namespace pennant
