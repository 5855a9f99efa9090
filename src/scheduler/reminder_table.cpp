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
    reminders.slots[slot].reset();
    for (int k = slot; k + 1 < count; ++k) reminders.slots[k] = std::move(reminders.slots[k + 1]);
    --count;
}

}  // namespace pennant
