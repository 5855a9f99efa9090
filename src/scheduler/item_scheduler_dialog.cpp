#include "scheduler/item_scheduler_dialog.h"

#include <cstdio>

#include "pm/dialog.h"
#include "pm/local_time.h"
#include "pm/message_box.h"
#include "pm/window.h"
#include "scheduler/calendar_month.h"
#include "scheduler/day_schedule_dialog.h"
#include "scheduler/dialog_state.h"
#include "scheduler/scheduled_tasks_dialog.h"

namespace pennant {

namespace {

CalendarMonth ShownMonth(const State& state) {
    return {state.calendarMonth, state.calendarYear, state.calendarFirstWeekday};
}

void ShowCurrentMonth(State& state) {
    const std::tm now = QueryLocalTime();
    state.calendarMonth = now.tm_mon;
    state.calendarYear = now.tm_year;
    state.calendarFirstWeekday = FirstWeekdayOf(now.tm_wday, now.tm_mday);
}

void FillMonth(HWND dialog, const State& state) {
    std::tm shown = QueryLocalTime();
    shown.tm_mon = state.calendarMonth;
    shown.tm_year = state.calendarYear;
    WinSetDlgItemText(dialog, IDC_MONTH_TITLE, FormatTime(" %B - %Y ", shown, 50));
    const auto texts = DayButtonTexts(ShownMonth(state));
    for (int position = 0; position < CALENDAR_BUTTONS; ++position) {
        const USHORT id = USHORT(IDC_FIRST_DAY_BUTTON + position);
        WinSetDlgItemText(dialog, id, texts[position]);
        WinEnableControl(dialog, id, !texts[position].empty());
    }
}

void ShowRepeatInterval(HWND dialog, const State& state) {
    char text[40];
    std::snprintf(text, sizeof text, "Every %d Seconds", int(state.options.reminderRepeatSeconds));
    WinSetDlgItemText(dialog, IDC_REPEAT_TEXT, text);
}

// The calendar stops at the years a reminder can hold.
void MoveTo(HWND dialog, State& state, const CalendarMonth& month) {
    if (month == ShownMonth(state)) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        return;
    }
    state.calendarMonth = month.month;
    state.calendarYear = month.year;
    state.calendarFirstWeekday = month.firstWeekday;
    FillMonth(dialog, state);
}

void ChangeRepeatInterval(HWND dialog, State& state, int by) {
    const std::int32_t changed = state.options.reminderRepeatSeconds + by;
    if (changed >= 0 && changed <= MAX_REPEAT_SECONDS) state.options.reminderRepeatSeconds = changed;
    ShowRepeatInterval(dialog, state);
}

void OnCommand(HWND dialog, State& state, USHORT id) {
    if (id >= IDC_FIRST_DAY_BUTTON && id <= IDC_LAST_DAY_BUTTON) {
        state.selectedDay = id - IDC_FIRST_DAY_BUTTON - state.calendarFirstWeekday;
        ShowDaySchedule(state, dialog);
        return;
    }
    switch (id) {
        case IDC_PREVIOUS_MONTH:
            MoveTo(dialog, state, PreviousMonth(ShownMonth(state)));
            break;
        case IDC_CURRENT_MONTH:
            ShowCurrentMonth(state);
            FillMonth(dialog, state);
            break;
        case IDC_NEXT_MONTH:
            MoveTo(dialog, state, NextMonth(ShownMonth(state)));
            break;
        case IDC_SHOW_ALL:
            ShowScheduledTasks(state, dialog);
            break;
        case IDC_REPEAT_LESS:
            ChangeRepeatInterval(dialog, state, -1);
            break;
        case IDC_REPEAT_MORE:
            ChangeRepeatInterval(dialog, state, +1);
            break;
        default:
            WinDismissDlg(dialog, 1);
            break;
    }
}

MRESULT ItemSchedulerDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    State* state = DialogState(dialog, msg, mp2);
    if (!state) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            CenterDialog(dialog);
            ShowCurrentMonth(*state);
            FillMonth(dialog, *state);
            ShowRepeatInterval(dialog, *state);
            return 0;
        case WM_COMMAND:
            OnCommand(dialog, *state, SHORT1FROMMP(mp1));
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace

void ShowItemScheduler(State& state) {
    WinDlgBox(HWND_DESKTOP, state.bar.frame, ItemSchedulerDlgProc, DLG_ITEM_SCHEDULER, &state);
}

}  // namespace pennant
