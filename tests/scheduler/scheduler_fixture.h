// A bar for the reminder engine: real Qt windows, dialogs and message boxes
// on the offscreen platform, a clock the test sets, and doubles where a due
// reminder meets the desktop (the sound, the started programs).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/program.h"
#include "state/settings.h"
#include "support/dialog_driver.h"
#include "support/offscreen_platform.h"
#include "support/test_reminders.h"

namespace pennant::test {

class SchedulerTest : public ::testing::Test, protected OffscreenPlatform {
  protected:
    SchedulerTest();
    ~SchedulerTest() override;

    // Appends a reminder to the table (not sorted) and returns it.
    Reminder& add(std::unique_ptr<Reminder> reminder);
    // A menu item that a launch reminder can start; its program is `program`.
    void addItem(int menu, const std::string& name, const std::string& program);
    // The due check at the fake clock's time.
    void tick();
    // Texts of the table's reminders in order.
    std::vector<std::string> texts();
    std::vector<std::string> startedPrograms() const;

    DialogDriver driver;
    Program state;

  private:
    HWND nextWindow_ = 0x400001;
};

}  // namespace pennant::test
