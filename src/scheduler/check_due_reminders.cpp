#include "scheduler/check_due_reminders.h"

#include <algorithm>
#include <tuple>
#include <vector>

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

// Reminders the due check moved on by their repeat rule.
using MovedOn = std::vector<const Reminder*>;

// A reminder without a repeat, or whose next time cannot be stored, is done.
void RescheduleOrDelete(State& state, MovedOn& movedOn) {
    if (RepeatRuleOf(*state.reminders[0]) == 0 || !RescheduleFirstReminder(state, QueryLocalTime())) {
        RemoveReminder(state, 0);
        return;
    }
    movedOn.push_back(state.reminders[0].get());
    SortReminders(state, RealReminderCount(state));
}

// False when the pop-up could not be shown, or was ended because the
// program is: then the reminder stays due for the next start.
bool ActOnFirstReminder(State& state, MovedOn& movedOn) {
    // Launches, sounds and the pop-up run nested loops: ticks that come
    // meanwhile must not act on the same reminder again.
    const HiddenReminderTable hidden(state);
    const Reminder& r = *state.reminders[0];
    if ((r.flags & REMIND_LAUNCH) && !(r.flags & REMIND_SOUND_ONLY)) {
        LaunchItem(state, r.menuIndex, r.itemIndex);
    } else {
        state.popupSoundFile.reset();
        if (r.flags & REMIND_PLAY_SOUND) state.popupSoundFile = r.soundFile.str();
        const char* sound = state.popupSoundFile ? state.popupSoundFile->c_str() : nullptr;
        if (r.flags & REMIND_SOUND_ONLY) {
            PlaySoundFile(NULLHANDLE, sound);
        } else {
            state.popupHandledReminder = true;
            if (ShowReminderPopup(state, r.text.str()) == DID_ERROR) return false;
            // Snooze, Revise and Erase have moved or removed it already.
            if (state.popupHandledReminder) return true;
        }
    }
    RescheduleOrDelete(state, movedOn);
    return true;
}

}  // namespace

void CheckDueReminders(State& state, int hour, int minute, int month, int dayOfMonth, int year) {
    const Moment now{year, month, dayOfMonth - 1, hour, minute};
    // A reminder moved on by its repeat yet still due (the clock was set
    // back while it acted) waits for the next tick: no check repeats one.
    // One the pop-up left as it was (an unchanged Revise) pops up again.
    MovedOn movedOn;
    while (state.reminderCount > 0 && state.reminders[0] && IsDue(*state.reminders[0], now)) {
        if (std::find(movedOn.begin(), movedOn.end(), state.reminders[0].get()) != movedOn.end()) return;
        if (!ActOnFirstReminder(state, movedOn)) return;
    }
}

}  // namespace pennant
