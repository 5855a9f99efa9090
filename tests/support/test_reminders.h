// Reminders for tests, at a moment as people write it or as a broken-down
// local time gives it.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "state/settings.h"

namespace pennant::test {

// month 1..12, day 1..31.
std::unique_ptr<Reminder> MakeReminder(int year, int month, int day, int hour, int minute, std::uint8_t flags = 0,
                                       const std::string& text = "");
std::unique_ptr<Reminder> ReminderAt(const std::tm& at, std::uint8_t flags = 0, const std::string& text = "");

// (year, month 1..12, day 1..31, hour, minute) of a reminder.
std::vector<int> MomentOf(const Reminder& reminder);

}  // namespace pennant::test
