/*
 * Hides the reminder table by counting the live guards, so nested ones work, and closes the gap
 * when a reminder is removed.
 */
#include "scheduler/reminder_table.h"

#include <utility>

namespace pennant {

HiddenReminderTable::HiddenReminderTable(SchedulerState& scheduler) : scheduler_(scheduler) {
    ++scheduler_.reminderTableHidden;
}

HiddenReminderTable::~HiddenReminderTable() { --scheduler_.reminderTableHidden; }

void RemoveReminder(ReminderTable& reminders, int slot) {
    int& count = reminders.count;
    if (slot < 0 || slot >= count) return;
    reminders.entries[slot].reset();
    // With three reminders and slot 0 removed, 1 moves to 0 and 2 to 1, which leaves slot 2 empty.
    for (int k = slot; k + 1 < count; ++k) reminders.entries[k] = std::move(reminders.entries[k + 1]);
    --count;
}

}  // namespace pennant
