#include "scheduler/reminder_popup.h"

#include "clock/sound_player.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/local_time.h"
#include "pm/message_box.h"
#include "pm/window.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_table.h"
#include "scheduler/reschedule.h"
#include "scheduler/sort_reminders.h"

namespace pennant {

namespace {

struct Popup {
    const Scheduling& sched;
    const std::string& text;
    bool broughtForward = false;
};

void StartSoundTimer(HWND dialog, const Scheduling& sched) {
    WinStartTimer(dialog, REMINDER_SOUND_TIMER, ULONG(sched.settings.options.reminderRepeatSeconds) * 1000);
}

void InitPopup(HWND dialog, Popup& popup) {
    CenterDialog(dialog);
    StartSoundTimer(dialog, popup.sched);
    if (!popup.text.empty()) WinSetDlgItemText(dialog, IDC_REMINDER_TEXT, popup.text);
    // The first sound as soon as the dialog runs, not an interval later.
    WinPostMsg(dialog, WM_TIMER, MPFROMSHORT(REMINDER_SOUND_TIMER), 0);
}

// Whatever the user is doing: raised above it, active, and marked urgent
// for a desktop that will not hand over the focus.
void BringBeforeUser(HWND dialog) {
    WinSetWindowPos(dialog, NULLHANDLE, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    WinFlashWindow(dialog, 1);
}

void PlayReminderSound(HWND dialog, Popup& popup) {
    if (!popup.broughtForward) {
        popup.broughtForward = true;
        BringBeforeUser(dialog);
    }
    const auto& sound = popup.sched.scheduler.popupSoundFile;
    PlaySoundFile(popup.sched.bar.frame, sound ? sound->c_str() : nullptr);
}

void SortAfterChange(ReminderTable& reminders) {
    NormalizeFirstReminder(reminders);
    SortReminders(reminders, reminders.count);
}

void Acknowledge(HWND dialog, const Scheduling& sched) {
    sched.scheduler.popupHandledReminder = false;
    WinDismissDlg(dialog, 1);
}

void Snooze(HWND dialog, const Scheduling& sched) {
    SnoozeFirstReminder(sched.settings.reminders, QueryLocalTime());
    WinDismissDlg(dialog, 1);
}

void Revise(HWND dialog, const Scheduling& sched) {
    OpenReminderEditor(sched, 0);
    SortAfterChange(sched.settings.reminders);
    WinDismissDlg(dialog, 1);
}

void Erase(HWND dialog, const Scheduling& sched) {
    const ULONG answer =
        WinMessageBox(HWND_DESKTOP, sched.bar.frame, kEraseQuestion, kEraseTitle, 0, MB_MOVEABLE | MB_QUERY | MB_YESNO);
    if (answer == MBID_YES) {
        RemoveReminder(sched.settings.reminders, 0);
        WinDismissDlg(dialog, 1);
    } else {
        StartSoundTimer(dialog, sched);
    }
}

void OnButton(HWND dialog, const Scheduling& sched, USHORT id) {
    // No sound between an answer and the dialog's end (or the question's).
    WinStopTimer(dialog, REMINDER_SOUND_TIMER);
    switch (id) {
        case IDC_SNOOZE:
            Snooze(dialog, sched);
            break;
        case IDC_REVISE:
            Revise(dialog, sched);
            break;
        case IDC_ERASE:
            Erase(dialog, sched);
            break;
        default:
            // OK, and Esc or the window's close: left due, it would pop up again at once.
            Acknowledge(dialog, sched);
            break;
    }
}

MRESULT ReminderPopupDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Popup* popup = DialogData<Popup>(dialog, msg, mp2);
    if (msg == WM_INITDLG) {
        if (popup) InitPopup(dialog, *popup);
        return 0;
    }
    if (!popup) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_TIMER:
            PlayReminderSound(dialog, *popup);
            return 0;
        case WM_COMMAND:
            OnButton(dialog, popup->sched, SHORT1FROMMP(mp1));
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace

ULONG ShowReminderPopup(const Scheduling& sched, const std::string& text) {
    Popup popup{sched, text};
    return DlgBoxWithData(HWND_DESKTOP, sched.bar.frame, ReminderPopupDlgProc, DLG_REMINDER_POPUP, popup);
}

void SnoozeFirstReminder(ReminderTable& reminders, const std::tm& now) {
    Reminder* r = reminders.entries[0].get();
    if (!r) return;
    r->year = std::uint8_t(now.tm_year);
    r->month = std::uint8_t(now.tm_mon);
    r->day = std::uint8_t(now.tm_mday - 1);
    r->hour = std::uint8_t(now.tm_hour);
    r->minute = std::uint8_t(now.tm_min + SNOOZE_MINUTES);
    SortAfterChange(reminders);
}

}  // namespace pennant
