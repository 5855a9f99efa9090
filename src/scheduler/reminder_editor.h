// The Reminder editor (dialog 17): edits one reminder of the table in place.
#pragma once

#include "state/state.h"

namespace pennant {

// Runs the editor on the reminder in `slot` and returns when it has closed;
// the caller sorts the table afterwards.
void OpenReminderEditor(State& state, int slot);

}  // namespace pennant
