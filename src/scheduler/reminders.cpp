#include "scheduler/reminders.h"

namespace pennant {

// The engine arrives with the scheduler; until then the table stays as loaded.
void SortReminders(State&, int) {}

void CheckDueReminders(State&, int, int, int, int, int) {}

}  // namespace pennant
