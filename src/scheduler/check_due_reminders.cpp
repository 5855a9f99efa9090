#include "scheduler/check_due_reminders.h"

#include <tuple>

#include "clock/sound_player.h"
#include "launch/launch_item.h"
#include "pm/local_time.h"
#include "scheduler/reminder_popup.h"
#include "scheduler/reminder_table.h"
#include "scheduler/reschedule.h"
#include "scheduler/sort_reminders.h"

namespace pennant {

namespace {

struct Moment {
    int year, month, day, hour, minute;
};

bool IsDue(const Reminder& r, const Moment& now) {
    return std::tie(r.year, r.month, r.day, r.hour, r.minute) <=
           std::tie(now.year, now.month, now.day, now.hour, now.minute);
}

void RescheduleOrDelete(const Scheduling& sched) {
    if (RepeatRuleOf(*sched.settings.reminders.entries[0]) == 0) {
        RemoveReminder(sched.settings.reminders, 0);
        return;
    }
    RescheduleFirstReminder(sched.settings.reminders, QueryLocalTime());
    SortReminders(sched.settings.reminders, sched.settings.reminders.count);
}

// False when the pop-up could not be shown, or was ended because the
// program is: then the reminder stays due for the next start.
bool ActOnFirstReminder(const Scheduling& sched) {
    // Launches, sounds and the pop-up run nested loops: ticks that come
    // meanwhile must not act on the same reminder again.
    const HiddenReminderTable hidden(sched.scheduler);
    const Reminder& r = *sched.settings.reminders.entries[0];
    if ((r.flags & REMIND_LAUNCH) && !(r.flags & REMIND_SOUND_ONLY)) {
        LaunchItem(sched.settings, sched.launch, sched.bar.frame, r.menuIndex, r.itemIndex);
    } else {
        sched.scheduler.popupSoundFile.reset();
        if (r.flags & REMIND_PLAY_SOUND) sched.scheduler.popupSoundFile = r.soundFile.str();
        const char* sound = sched.scheduler.popupSoundFile ? sched.scheduler.popupSoundFile->c_str() : nullptr;
        if (r.flags & REMIND_SOUND_ONLY) {
            PlaySoundFile(sched.bar.frame, sound);
        } else {
            sched.scheduler.popupHandledReminder = true;
            if (ShowReminderPopup(sched, r.text.str()) == DID_ERROR) return false;
            // Snooze, Revise and Erase have moved or removed it already.
            if (sched.scheduler.popupHandledReminder) return true;
        }
    }
    RescheduleOrDelete(sched);
    return true;
}

}  // namespace

void CheckDueReminders(const Scheduling& sched, int hour, int minute, int month, int dayOfMonth, int year) {
    const Moment now{year, month, dayOfMonth - 1, hour, minute};
    const ReminderTable& reminders = sched.settings.reminders;
    while (!IsReminderTableHidden(sched.scheduler) && reminders.count > 0 && reminders.entries[0] &&
           IsDue(*reminders.entries[0], now)) {
        if (!ActOnFirstReminder(sched)) return;
    }
}

}  // namespace pennant
