/*
 * Runs the modal dialog that lists one day's reminders and lets the user add, revise and delete
 * them. The list box holds only text, so a selected line is turned back into a table slot by
 * counting that day's reminders in table order. Filling and counting must therefore use the same
 * test and the same order. After a change the table is sorted and the list rebuilt from it. The
 * table stays hidden while the dialog is open, which keeps the due check from acting on it.
 */
#include "scheduler/day_schedule_dialog.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/message_box.h"
#include "pm/window.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_lines.h"
#include "scheduler/reminder_table.h"
#include "scheduler/sort_reminders.h"

namespace pennant {

namespace {

// Day and month count from 0 on both sides and the year from 1900, so they compare without
// conversion.
bool OnSelectedDay(const Scheduling& sched, const Reminder& r) {
    return r.day == sched.scheduler.selectedDay && r.month == sched.scheduler.calendarMonth &&
           r.year == sched.scheduler.calendarYear;
}

// The table slot of the day's line `line`.
std::optional<int> SlotOfLine(const Scheduling& sched, int line) {
    const int count = sched.settings.reminders.count;
    int seen = 0;
    for (int slot = 0; slot < count; ++slot) {
        if (OnSelectedDay(sched, *sched.settings.reminders.entries[slot]) && seen++ == line) return slot;
    }
    return std::nullopt;
}

void Refill(HWND dialog, const Scheduling& sched) {
    char title[64];
    // Month 0, day 4, year 99 reads 1/5/1999.
    std::snprintf(title, sizeof title, "Schedule for %d/%d/%4d...", sched.scheduler.calendarMonth + 1,
                  sched.scheduler.selectedDay + 1, sched.scheduler.calendarYear + 1900);
    WinSetWindowText(dialog, title);
    // Emptied first, since the loop below appends.
    WinDeleteAllLboxItems(dialog, IDC_DAY_EVENTS);
    const int count = sched.settings.reminders.count;
    for (int slot = 0; slot < count; ++slot) {
        const Reminder& r = *sched.settings.reminders.entries[slot];
        if (OnSelectedDay(sched, r))
            WinInsertLboxItem(dialog, IDC_DAY_EVENTS, LIT_END, DayScheduleLine(sched.settings, r));
    }
}

// Sorted again and refilled, with the line at `line` selected (the last
// one when the list has become shorter).
void ShowChange(HWND dialog, const Scheduling& sched, int line) {
    // Sorting comes before refilling, or the lines would no longer match the slots that SlotOfLine
    // counts.
    SortReminders(sched.settings.reminders, sched.settings.reminders.count);
    Refill(dialog, sched);
    const int lines = WinQueryLboxCount(dialog, IDC_DAY_EVENTS);
    if (line != LIT_NONE && lines > 0) WinSelectLboxItem(dialog, IDC_DAY_EVENTS, SHORT(std::min(line, lines - 1)), 1);
}

void ShowError(const Scheduling& sched, const char* text, const char* title) {
    WinMessageBox(HWND_DESKTOP, sched.bar.frame, text, title, 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

void DeleteEvent(HWND dialog, const Scheduling& sched) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_DAY_EVENTS);
    if (line == LIT_NONE) {
        ShowError(sched, kSelectItemText, kDeleteTitle);
        return;
    }
    if (WinMessageBox(HWND_DESKTOP, sched.bar.frame, kDeleteQuestion, kDeleteTitle, 0,
                      MB_MOVEABLE | MB_QUERY | MB_YESNO) != MBID_YES) {
        return;
    }
    // The slot is looked up after the question is answered, so no slot number is held while the
    // message box is open.
    if (const auto slot = SlotOfLine(sched, line)) RemoveReminder(sched.settings.reminders, *slot);
    ShowChange(dialog, sched, line);
}

void AddEvent(HWND dialog, const Scheduling& sched) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_DAY_EVENTS);
    int& count = sched.settings.reminders.count;
    // Checked before anything is created, because the count is also the index of the next free
    // slot.
    if (count >= MAX_REMINDERS) {
        ShowError(sched, kNoRoomText, kNoRoomTitle);
        return;
    }
    auto added = std::make_unique<Reminder>();
    // Preset to the day shown, so the new reminder appears in this list unless the editor changes
    // its date.
    added->year = std::uint8_t(sched.scheduler.calendarYear);
    added->month = std::uint8_t(sched.scheduler.calendarMonth);
    added->day = std::uint8_t(sched.scheduler.selectedDay);
    added->flags = REMIND_PLAY_SOUND;
    const int slot = count;
    // The entry is in place before the count rises, so loops up to the count do not meet an empty
    // slot. Both must be done before the editor opens, as it is given only the slot.
    sched.settings.reminders.entries[slot] = std::move(added);
    ++count;
    // However the editor ends, the new reminder stays.
    OpenReminderEditor(sched, slot);
    ShowChange(dialog, sched, line);
}

void ReviseEvent(HWND dialog, const Scheduling& sched) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_DAY_EVENTS);
    // No selection and a line without a matching reminder both end in the same error box.
    const auto slot = line == LIT_NONE ? std::nullopt : SlotOfLine(sched, line);
    if (!slot) {
        ShowError(sched, kSelectItemText, kReviseTitle);
        return;
    }
    OpenReminderEditor(sched, *slot);
    // The sort in here may move the reminder, so the slot found above is not used again.
    ShowChange(dialog, sched, line);
}

MRESULT DayScheduleDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const Scheduling* sched = DialogData<const Scheduling>(dialog, msg, mp2);
    // Messages that come without the dialog's data get the default handling.
    if (!sched) return WinDefDlgProc(dialog, msg, mp1, mp2);
    if (msg == WM_INITDLG) {
        CenterDialog(dialog);
        Refill(dialog, *sched);
        return 0;
    }
    // A double click or Enter on a line revises it, just as the button does.
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == IDC_DAY_EVENTS && SHORT2FROMMP(mp1) == LN_ENTER) {
        ReviseEvent(dialog, *sched);
        return 0;
    }
    if (msg == WM_COMMAND) {
        switch (SHORT1FROMMP(mp1)) {
            case IDC_DELETE_EVENT:
                DeleteEvent(dialog, *sched);
                return 0;
            case IDC_ADD_EVENT:
                AddEvent(dialog, *sched);
                return 0;
            case IDC_REVISE_EVENT:
                ReviseEvent(dialog, *sched);
                return 0;
            // Any other command closes the dialog, Escape's cancel included. Changes were made in
            // the table at once, so there is nothing to store or undo here.
            default:
                WinDismissDlg(dialog, 1);
                return 0;
        }
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace

void ShowDaySchedule(const Scheduling& sched, HWND owner) {
    // Hidden however the dialog ends; a save meanwhile still finds every reminder.
    const HiddenReminderTable hidden(sched.scheduler);
    // The call returns only when the dialog has ended, so the guard above and the reference to
    // sched last as long as the dialog needs them.
    DlgBoxWithData(HWND_DESKTOP, owner, DayScheduleDlgProc, DLG_DAY_SCHEDULE, sched);
}

}  // namespace pennant
