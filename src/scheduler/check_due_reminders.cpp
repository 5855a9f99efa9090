#include "scheduler/check_due_reminders.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "clock/sound_player.h"
#include "launch/launch_item.h"
#include "pm/local_time.h"
#include "pm/window.h"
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

// Reminders the due check moved on by their repeat rule.
using MovedOn = std::vector<const Reminder*>;

// A reminder without a repeat, or whose next time cannot be stored, is done.
void RescheduleOrDelete(ReminderTable& reminders, MovedOn& movedOn) {
    if (RepeatRuleOf(*reminders.entries[0]) == 0 || !RescheduleFirstReminder(reminders, QueryLocalTime())) {
        RemoveReminder(reminders, 0);
        return;
    }
    movedOn.push_back(reminders.entries[0].get());
    SortReminders(reminders, reminders.count);
}

// False when the pop-up could not be shown, or was ended because the
// program is: then the reminder stays due for the next start.
bool ActOnFirstReminder(const Scheduling& sched, MovedOn& movedOn) {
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
            PlaySoundFile(NULLHANDLE, sound);
        } else {
            sched.scheduler.popupHandledReminder = true;
            if (ShowReminderPopup(sched, r.text.str()) == DID_ERROR) return false;
            // Snooze, Revise and Erase have moved or removed it already.
            if (sched.scheduler.popupHandledReminder) return true;
        }
    }
    RescheduleOrDelete(sched.settings.reminders, movedOn);
    return true;
}

}  // namespace

void CheckDueReminders(const Scheduling& sched, int hour, int minute, int month, int dayOfMonth, int year) {
    const Moment now{year, month, dayOfMonth - 1, hour, minute};
    // A reminder moved on by its repeat yet still due (the clock was set
    // back while it acted) waits for the next tick: no check repeats one.
    // One the pop-up left as it was (an unchanged Revise) pops up again.
    // A hidden table has nothing due.
    MovedOn movedOn;
    const ReminderTable& reminders = sched.settings.reminders;
    while (!IsReminderTableHidden(sched.scheduler) && reminders.count > 0 && reminders.entries[0] &&
           IsDue(*reminders.entries[0], now)) {
        if (std::find(movedOn.begin(), movedOn.end(), reminders.entries[0].get()) != movedOn.end()) return;
        // The bar is closing (a signal's save is done): what is still due
        // stays due for the next start.
        if (WinQueryQuitting()) return;
        if (!ActOnFirstReminder(sched, movedOn)) return;
    }
}

}  // namespace pennant
