// The reminder engine, for the shell and the scheduler's dialogs: the order
// of the table, the due check of every minute tick, rescheduling, the hidden
// table and the texts shown for a reminder.
#pragma once

#include "scheduler/check_due_reminders.h"
#include "scheduler/reminder_table.h"
#include "scheduler/reminder_texts.h"
#include "scheduler/reschedule.h"
#include "scheduler/sort_reminders.h"
