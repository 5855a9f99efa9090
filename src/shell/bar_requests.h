// Requests from outside the bar (`pennant --popup`, `--menu N`,
// `--scheduler`), as its client receives them: the pop-up menu at the
// pointer as the mouse action opens it, one user menu there, or the Item
// Scheduler as a click on the clock opens it.
#pragma once

#include "shell/program.h"

namespace pennant {

void OnBarRequest(Program& program, MPARAM mp1, MPARAM mp2);

// The Item Scheduler, unless it is open already: a request from outside
// comes while the calendar's own loop runs, and two calendars would act on
// the reminders at once.
void OpenItemScheduler(Program& program);

}  // namespace pennant
