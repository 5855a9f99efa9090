// The reminder engine: keeps the table in date order and acts on reminders
// that fall due.
#pragma once

#include "state/state.h"

namespace pennant {

// Sorts the first `count` reminders by their date and time.
void SortReminders(State& state, int count);

// Runs the reminders due at the given local time (month 0..11, day 1..31,
// year as years since 1900); called by every minute tick.
void CheckDueReminders(State& state, int hour, int minute, int month, int day, int year);

}  // namespace pennant
