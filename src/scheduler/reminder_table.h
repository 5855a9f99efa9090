// The reminder table's slots as the scheduler's dialogs change them: hidden
// from the due check while a dialog that changes it is open, and a reminder
// taken out with the later ones moving down.
#pragma once

#include "scheduler/scheduler_state.h"
#include "state/settings.h"

namespace pennant {

// While one of these lives the due check finds nothing due, so that the
// minute ticks that the dialog's loop lets through act on nothing; the
// table itself keeps its count, where a save finds it. It may nest.
class HiddenReminderTable {
  public:
    explicit HiddenReminderTable(SchedulerState& scheduler);
    ~HiddenReminderTable();
    HiddenReminderTable(const HiddenReminderTable&) = delete;
    HiddenReminderTable& operator=(const HiddenReminderTable&) = delete;

  private:
    SchedulerState& scheduler_;
};

// Whether a HiddenReminderTable lives now.
inline bool IsReminderTableHidden(const SchedulerState& scheduler) { return scheduler.reminderTableHidden > 0; }

// Frees the reminder in `slot`, moves every later one down a slot and counts
// one fewer.
void RemoveReminder(ReminderTable& reminders, int slot);

}  // namespace pennant
