#include "scheduler/reschedule.h"

#include "state/calendar.h"

namespace pennant {

std::uint8_t RepeatRuleOf(const Reminder& reminder) {
    const std::uint8_t repeat = reminder.flags & REMIND_REPEAT_MASK;
    return std::uint8_t(repeat & -repeat);
}

bool RescheduleFirstReminder(ReminderTable& reminders, const std::tm& now) {
    Reminder* r = reminders.entries[0].get();
    if (!r) return false;
    // Every next time is after `now`: from a clock past the year byte's
    // last year (or a yearly repeat in it) none can be stored.
    if (now.tm_year > kLastReminderYear || (RepeatRuleOf(*r) == REMIND_NEXT_YEAR && now.tm_year >= kLastReminderYear))
        return false;
    // Fields may pass their range by one carry here; the normalisation takes it.
    const auto year = std::uint8_t(now.tm_year);
    const auto month = std::uint8_t(now.tm_mon);
    const auto day = std::uint8_t(now.tm_mday - 1);
    switch (RepeatRuleOf(*r)) {
        case REMIND_NEXT_HOUR:
            r->year = year;
            r->month = month;
            r->day = day;
            r->hour = std::uint8_t(now.tm_hour + 1);
            break;
        case REMIND_NEXT_DAY:
            r->year = year;
            r->month = month;
            r->day = std::uint8_t(day + 1);
            break;
        case REMIND_NEXT_WEEK:
            r->year = year;
            r->month = month;
            r->day = std::uint8_t(day + 7);
            break;
        case REMIND_NEXT_MONTH:
            r->year = year;
            r->month = std::uint8_t(month + 1);
            break;
        case REMIND_NEXT_YEAR:
            r->year = std::uint8_t(year + 1);
            break;
        default:
            return true;
    }
    return NormalizeFirstReminder(reminders);
}

bool NormalizeFirstReminder(ReminderTable& reminders) {
    Reminder* r = reminders.entries[0].get();
    return !r || NormalizeReminderDate(*r);
}

}  // namespace pennant
