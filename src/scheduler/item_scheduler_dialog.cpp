/*
 * Runs a month calendar as a dialog whose month, year and first weekday live in the shared
 * scheduler record, not in the dialog. Opening sets them to today's month; the month buttons
 * compute a new CalendarMonth, store it and refill the title and day buttons from the record. A
 * day button turns its grid position into selectedDay before the day's own dialog opens, which
 * reads it there. Changes of the repeat interval go straight into the settings.
 */
#include "scheduler/item_scheduler_dialog.h"

#include <cstdio>

#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/local_time.h"
#include "pm/message_box.h"
#include "pm/window.h"
#include "scheduler/calendar_month.h"
#include "scheduler/day_schedule_dialog.h"
#include "scheduler/scheduled_tasks_dialog.h"

namespace pennant {

namespace {

CalendarMonth ShownMonth(const Scheduling& sched) {
    return {sched.scheduler.calendarMonth, sched.scheduler.calendarYear, sched.scheduler.calendarFirstWeekday};
}

void ShowCurrentMonth(const Scheduling& sched) {
    const std::tm now = QueryLocalTime();
    sched.scheduler.calendarMonth = now.tm_mon;
    sched.scheduler.calendarYear = now.tm_year;
    sched.scheduler.calendarFirstWeekday = FirstWeekdayOf(now.tm_wday, now.tm_mday);
}

void FillMonth(HWND dialog, const Scheduling& sched) {
    // Today's time just supplies the other fields; the title's format uses the month and year set
    // below.
    std::tm shown = QueryLocalTime();
    shown.tm_mon = sched.scheduler.calendarMonth;
    shown.tm_year = sched.scheduler.calendarYear;
    WinSetDlgItemText(dialog, IDC_MONTH_TITLE, FormatTime(" %B - %Y ", shown, 50));
    const auto texts = DayButtonTexts(ShownMonth(sched));
    for (int position = 0; position < CALENDAR_BUTTONS; ++position) {
        const USHORT id = USHORT(IDC_FIRST_DAY_BUTTON + position);
        WinSetDlgItemText(dialog, id, texts[position]);
        // A position without a day has no text and is disabled, so it cannot be pressed and give a
        // selectedDay outside the month.
        WinEnableControl(dialog, id, !texts[position].empty());
    }
}

void ShowRepeatInterval(HWND dialog, const Scheduling& sched) {
    char text[40];
    std::snprintf(text, sizeof text, "Every %d Seconds", int(sched.settings.options.reminderRepeatSeconds));
    WinSetDlgItemText(dialog, IDC_REPEAT_TEXT, text);
}

// The calendar stops at the years a reminder can hold.
void MoveTo(HWND dialog, const Scheduling& sched, const CalendarMonth& month) {
    // An unchanged month is how PreviousMonth and NextMonth report the limit: beep and leave the
    // record alone.
    if (month == ShownMonth(sched)) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        return;
    }
    sched.scheduler.calendarMonth = month.month;
    sched.scheduler.calendarYear = month.year;
    sched.scheduler.calendarFirstWeekday = month.firstWeekday;
    FillMonth(dialog, sched);
}

void ChangeRepeatInterval(HWND dialog, const Scheduling& sched, int by) {
    const std::int32_t changed = sched.settings.options.reminderRepeatSeconds + by;
    // A step outside 0 to MAX_REPEAT_SECONDS is dropped, not wrapped: at 0, one less gives -1 and
    // 0 stays.
    if (changed >= 0 && changed <= MAX_REPEAT_SECONDS) sched.settings.options.reminderRepeatSeconds = changed;
    ShowRepeatInterval(dialog, sched);
}

void OnCommand(HWND dialog, const Scheduling& sched, USHORT id) {
    if (id >= IDC_FIRST_DAY_BUTTON && id <= IDC_LAST_DAY_BUTTON) {
        // The day counts from 0: with the month starting in column 3, button 503 gives 0 for the
        // 1st and button 517 gives 14 for the 15th.
        sched.scheduler.selectedDay = id - IDC_FIRST_DAY_BUTTON - sched.scheduler.calendarFirstWeekday;
        ShowDaySchedule(sched, dialog);
        return;
    }
    switch (id) {
        case IDC_PREVIOUS_MONTH:
            MoveTo(dialog, sched, PreviousMonth(ShownMonth(sched)));
            break;
        case IDC_CURRENT_MONTH:
            ShowCurrentMonth(sched);
            FillMonth(dialog, sched);
            break;
        case IDC_NEXT_MONTH:
            MoveTo(dialog, sched, NextMonth(ShownMonth(sched)));
            break;
        case IDC_SHOW_ALL:
            ShowScheduledTasks(sched, dialog);
            break;
        case IDC_REPEAT_LESS:
            ChangeRepeatInterval(dialog, sched, -1);
            break;
        case IDC_REPEAT_MORE:
            ChangeRepeatInterval(dialog, sched, +1);
            break;
        default:
            // Done, Esc and other ids close the dialog; there is nothing left to store, since
            // changes were written when made.
            WinDismissDlg(dialog, 1);
            break;
    }
}

MRESULT ItemSchedulerDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const Scheduling* sched = DialogData<const Scheduling>(dialog, msg, mp2);
    if (!sched) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            CenterDialog(dialog);
            // The current month goes into the record first, because FillMonth reads it from there.
            ShowCurrentMonth(*sched);
            FillMonth(dialog, *sched);
            ShowRepeatInterval(dialog, *sched);
            return 0;
        case WM_COMMAND:
            OnCommand(dialog, *sched, SHORT1FROMMP(mp1));
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace

void ShowItemScheduler(const Scheduling& sched) {
    DlgBoxWithData(HWND_DESKTOP, sched.bar.frame, ItemSchedulerDlgProc, DLG_ITEM_SCHEDULER, sched);
}

}  // namespace pennant
