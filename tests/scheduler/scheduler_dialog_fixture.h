// The reads a test of the scheduler's dialogs makes of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pm/services.h"
#include "scheduler_fixture.h"
#include "support/fake_clock_services.h"

namespace pennant::test {

class SchedulerDialogTest : public SchedulerTest {
  protected:
    // The (month, day, year) of every reminder in table order, as people write dates.
    std::vector<std::string> dates() {
        std::vector<std::string> out;
        for (int k = 0; k < state.settings.reminders.count; ++k) {
            const Reminder& r = *state.settings.reminders.entries[k];
            out.push_back(std::to_string(r.month + 1) + "/" + std::to_string(r.day + 1) + "/" +
                          std::to_string(r.year + 1900) + " " + std::to_string(r.hour) + ":" +
                          std::to_string(r.minute));
        }
        return out;
    }
};

}  // namespace pennant::test
