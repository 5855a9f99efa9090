// The reminder table's slots as the scheduler's dialogs change them: hidden
// from the due check while a dialog that changes it is open, and a reminder
// taken out with the later ones moving down.
#pragma once

#include "state/state.h"

namespace pennant {

// While one of these lives, reminderCount reads 0, so that the minute ticks
// that the dialog's loop lets through find nothing due; the real count is
// kept in the state, where a save finds it. It may nest.
class HiddenReminderTable {
  public:
    explicit HiddenReminderTable(State& state);
    ~HiddenReminderTable();
    HiddenReminderTable(const HiddenReminderTable&) = delete;
    HiddenReminderTable& operator=(const HiddenReminderTable&) = delete;

  private:
    State& state_;
};

// The number of reminders in the table, hidden or not; the place to change
// when one is added or removed.
int& RealReminderCount(State& state);

// Frees the reminder in `slot`, moves every later one down a slot and counts
// one fewer.
void RemoveReminder(State& state, int slot);

}  // namespace pennant
