#include "scheduler/reminder_popup.h"

#include "clock/sound_player.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/local_time.h"
#include "pm/message_box.h"
#include "pm/sound.h"
#include "pm/window.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_table.h"
#include "scheduler/reschedule.h"
#include "scheduler/sort_reminders.h"

namespace pennant {

namespace {

// The pop-up's own record: besides its text, the sound of its own that
// plays now (0: none) and whether a repeat came due meanwhile; that repeat
// waits for the sound's end, so its sounds never overlap.
struct Popup {
    const Scheduling& sched;
    const std::string& text;
    bool broughtForward = false;
    ULONG sound = 0;
    bool repeatOwed = false;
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

void StartReminderSound(HWND dialog, Popup& popup) {
    const auto& sound = popup.sched.scheduler.popupSoundFile;
    popup.sound = PlaySoundFile(dialog, sound ? sound->c_str() : nullptr);
}

void OnSoundTimer(HWND dialog, Popup& popup) {
    if (!popup.broughtForward) {
        popup.broughtForward = true;
        BringBeforeUser(dialog);
    }
    if (popup.sound != 0) {
        // The timer rests until the sound is over (an interval of 0 would
        // otherwise come round without a pause).
        popup.repeatOwed = true;
        WinStopTimer(dialog, REMINDER_SOUND_TIMER);
        return;
    }
    StartReminderSound(dialog, popup);
}

void OnSoundEnded(HWND dialog, Popup& popup, ULONG sound) {
    if (sound == 0 || sound != popup.sound) return;
    popup.sound = 0;
    if (!popup.repeatOwed) return;
    popup.repeatOwed = false;
    StartReminderSound(dialog, popup);
    StartSoundTimer(dialog, popup.sched);
}

// An answer ends the sound at once, however long it is.
void EndSound(HWND dialog, Popup& popup) {
    WinStopTimer(dialog, REMINDER_SOUND_TIMER);
    StopSoundFile(popup.sound);
    popup.sound = 0;
    popup.repeatOwed = false;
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

void OnButton(HWND dialog, Popup& popup, USHORT id) {
    // No sound between an answer and the dialog's end (or the question's).
    EndSound(dialog, popup);
    const Scheduling& sched = popup.sched;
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
            OnSoundTimer(dialog, *popup);
            return 0;
        case MM_MCINOTIFY:
            OnSoundEnded(dialog, *popup, LONGFROMMP(mp1));
            return 0;
        case WM_COMMAND:
            OnButton(dialog, *popup, SHORT1FROMMP(mp1));
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace

ULONG ShowReminderPopup(const Scheduling& sched, const std::string& text) {
    Popup popup{sched, text};
    const ULONG result = DlgBoxWithData(HWND_DESKTOP, sched.bar.frame, ReminderPopupDlgProc, DLG_REMINDER_POPUP, popup);
    // Ended without an answer (the program closing): its sound goes too.
    StopSoundFile(popup.sound);
    return result;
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
