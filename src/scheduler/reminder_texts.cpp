/*
 * Builds the display texts for a reminder from its stored fields, which count months and days from
 * 0 and years from 1900.
 */
#include "scheduler/reminder_texts.h"

#include <cstdio>

namespace pennant {

std::string MakeLaunchLabel(const Settings& settings, const Reminder& reminder) {
    std::string label = "Launch >> ";
    if (const MenuItem* item = settings.itemAt(reminder.menuIndex, reminder.itemIndex)) {
        for (const char c : item->name.view()) {
            if (c != '~') label += c;
        }
    }
    return label;
}

std::string FormatReminderTime(const Reminder& reminder) {
    // Hours 0 and 12 both show as 12; 21 shows as 9.
    const int hour12 = reminder.hour % 12 == 0 ? 12 : reminder.hour % 12;
    const char letter = reminder.hour < 12 ? 'a' : 'p';
    char text[32];
    // The two-character fields fix the columns: the minutes' tens digits stand at 3 and 12, which
    // the patch below relies on.
    std::snprintf(text, sizeof text, "%2d:%2d%cm (%2d:%2d)", hour12, int(reminder.minute), letter, int(reminder.hour),
                  int(reminder.minute));
    // A one-digit minute reads 9:05, not 9: 5.
    if (text[3] == ' ') text[3] = text[12] = '0';
    return text;
}

std::string FormatReminderDate(const Reminder& reminder) {
    const int month = reminder.month + 1;
    const int day = reminder.day + 1;
    const int year = reminder.year + 1900;
    char text[48];
    // Stored month 11, day 19, year 126 gives 12/20/2026.
    std::snprintf(text, sizeof text, " %d/%d/%d (%d/%d/%d) ", month, day, year, day, month, year);
    return text;
}

}  // namespace pennant
