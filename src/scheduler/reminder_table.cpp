#include "scheduler/reminder_table.h"

#include <utility>

namespace pennant {

HiddenReminderTable::HiddenReminderTable(State& state) : state_(state) {
    if (state_.reminderTableHidden++ == 0) {
        state_.hiddenReminderCount = state_.reminderCount;
        state_.reminderCount = 0;
    }
}

HiddenReminderTable::~HiddenReminderTable() {
    if (--state_.reminderTableHidden == 0) {
        state_.reminderCount = state_.hiddenReminderCount;
        state_.hiddenReminderCount = 0;
    }
}

int& RealReminderCount(State& state) {
    return state.reminderTableHidden > 0 ? state.hiddenReminderCount : state.reminderCount;
}

void RemoveReminder(State& state, int slot) {
    int& count = RealReminderCount(state);
    if (slot < 0 || slot >= count) return;
    state.reminders[slot].reset();
    for (int k = slot; k + 1 < count; ++k) state.reminders[k] = std::move(state.reminders[k + 1]);
    --count;
}

}  // namespace pennant
