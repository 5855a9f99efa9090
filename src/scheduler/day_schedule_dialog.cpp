#include "scheduler/day_schedule_dialog.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "pm/dialog.h"
#include "pm/message_box.h"
#include "pm/window.h"
#include "scheduler/dialog_state.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_lines.h"
#include "scheduler/reminder_table.h"
#include "scheduler/sort_reminders.h"

namespace pennant {

namespace {

bool OnSelectedDay(const State& state, const Reminder& r) {
    return r.day == state.selectedDay && r.month == state.calendarMonth && r.year == state.calendarYear;
}

// The table slot of the day's line `line`.
std::optional<int> SlotOfLine(State& state, int line) {
    const int count = RealReminderCount(state);
    int seen = 0;
    for (int slot = 0; slot < count; ++slot) {
        if (OnSelectedDay(state, *state.reminders[slot]) && seen++ == line) return slot;
    }
    return std::nullopt;
}

void Refill(HWND dialog, State& state) {
    char title[64];
    std::snprintf(title, sizeof title, "Schedule for %d/%d/%4d...", state.calendarMonth + 1, state.selectedDay + 1,
                  state.calendarYear + 1900);
    WinSetWindowText(dialog, title);
    WinDeleteAllLboxItems(dialog, IDC_DAY_EVENTS);
    const int count = RealReminderCount(state);
    for (int slot = 0; slot < count; ++slot) {
        const Reminder& r = *state.reminders[slot];
        if (OnSelectedDay(state, r)) WinInsertLboxItem(dialog, IDC_DAY_EVENTS, LIT_END, DayScheduleLine(state, r));
    }
}

// Sorted again and refilled, with the line at `line` selected (the last
// one when the list has become shorter).
void ShowChange(HWND dialog, State& state, int line) {
    SortReminders(state, RealReminderCount(state));
    Refill(dialog, state);
    const int lines = WinQueryLboxCount(dialog, IDC_DAY_EVENTS);
    if (line != LIT_NONE && lines > 0) WinSelectLboxItem(dialog, IDC_DAY_EVENTS, SHORT(std::min(line, lines - 1)), 1);
}

void ShowError(const State& state, const char* text, const char* title) {
    WinMessageBox(HWND_DESKTOP, state.bar.frame, text, title, 0, MB_MOVEABLE | MB_ERROR | MB_OK);
}

void DeleteEvent(HWND dialog, State& state) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_DAY_EVENTS);
    if (line == LIT_NONE) {
        ShowError(state, kSelectItemText, kDeleteTitle);
        return;
    }
    if (WinMessageBox(HWND_DESKTOP, state.bar.frame, kDeleteQuestion, kDeleteTitle, 0,
                      MB_MOVEABLE | MB_QUERY | MB_YESNO) != MBID_YES) {
        return;
    }
    if (const auto slot = SlotOfLine(state, line)) RemoveReminder(state, *slot);
    ShowChange(dialog, state, line);
}

void AddEvent(HWND dialog, State& state) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_DAY_EVENTS);
    int& count = RealReminderCount(state);
    if (count >= MAX_REMINDERS) {
        ShowError(state, kNoRoomText, kNoRoomTitle);
        return;
    }
    auto added = std::make_unique<Reminder>();
    added->year = std::uint8_t(state.calendarYear);
    added->month = std::uint8_t(state.calendarMonth);
    added->day = std::uint8_t(state.selectedDay);
    added->flags = REMIND_PLAY_SOUND;
    const int slot = count;
    state.reminders[slot] = std::move(added);
    ++count;
    // However the editor ends, the new reminder stays.
    OpenReminderEditor(state, slot);
    ShowChange(dialog, state, line);
}

void ReviseEvent(HWND dialog, State& state) {
    const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_DAY_EVENTS);
    const auto slot = line == LIT_NONE ? std::nullopt : SlotOfLine(state, line);
    if (!slot) {
        ShowError(state, kSelectItemText, kReviseTitle);
        return;
    }
    OpenReminderEditor(state, *slot);
    ShowChange(dialog, state, line);
}

MRESULT DayScheduleDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    State* state = DialogState(dialog, msg, mp2);
    if (!state) return WinDefDlgProc(dialog, msg, mp1, mp2);
    if (msg == WM_INITDLG) {
        CenterDialog(dialog);
        Refill(dialog, *state);
        return 0;
    }
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == IDC_DAY_EVENTS && SHORT2FROMMP(mp1) == LN_ENTER) {
        ReviseEvent(dialog, *state);
        return 0;
    }
    if (msg == WM_COMMAND) {
        switch (SHORT1FROMMP(mp1)) {
            case IDC_DELETE_EVENT:
                DeleteEvent(dialog, *state);
                return 0;
            case IDC_ADD_EVENT:
                AddEvent(dialog, *state);
                return 0;
            case IDC_REVISE_EVENT:
                ReviseEvent(dialog, *state);
                return 0;
            default:
                WinDismissDlg(dialog, 1);
                return 0;
        }
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace

void ShowDaySchedule(State& state, HWND owner) {
    // Hidden however the dialog ends; a save meanwhile still finds every reminder.
    const HiddenReminderTable hidden(state);
    WinDlgBox(HWND_DESKTOP, owner, DayScheduleDlgProc, DLG_DAY_SCHEDULE, &state);
}

}  // namespace pennant
