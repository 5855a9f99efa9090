#include "scheduler/sort_reminders.h"

#include <algorithm>
#include <tuple>

namespace pennant {

namespace {

auto MomentOf(const Reminder& r) { return std::tie(r.year, r.month, r.day, r.hour, r.minute); }

}  // namespace

void SortReminders(ReminderTable& reminders, int count) {
    count = std::clamp(count, 0, MAX_REMINDERS);
    auto end = reminders.entries.begin() + count;
    // A slot the count claims but that holds nothing stays behind the others.
    end = std::stable_partition(reminders.entries.begin(), end, [](const auto& slot) { return slot != nullptr; });
    std::stable_sort(reminders.entries.begin(), end,
                     [](const auto& a, const auto& b) { return MomentOf(*a) < MomentOf(*b); });
}

}  // namespace pennant
