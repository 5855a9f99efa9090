/*
 * Builds a bar with real windows and gives tests the steps they combine: fill the table and menus,
 * run one due check, then read back what is left or was started. The constructor sets the window,
 * launch options, session double and clock before a test's body runs. The adding methods write
 * straight into state, and tick hands the fake clock to the due check. It returns only when the
 * check does, so handlers for dialogs have to be queued before it.
 */
#include "scheduler_fixture.h"

#include "pm/window.h"
#include "scheduler/reminders.h"
#include "shell/program.h"
#include "support/test_items.h"

namespace pennant::test {

namespace {

MRESULT BarClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

}  // namespace

SchedulerTest::SchedulerTest() {
    useRealMessageBoxes();  // the tests answer real boxes
    state.bar.windows = WinCreateStdWindow("Pennant", BarClientProc, 1);
    state.launch.startupQuiet = 0;
    state.launch.taskWaitMilliseconds = 400;
    // Each started program gets a window under a fresh handle, so a launch has something to find
    // in the switch list.
    sessions.onStart = [this] { switchList.addWindow(nextWindow_++, "started"); };
    localTime.set(2026, 12, 20, 9, 30);
}

SchedulerTest::~SchedulerTest() { WinDestroyWindow(state.bar.windows.frame); }

Reminder& SchedulerTest::add(std::unique_ptr<Reminder> reminder) {
    // Taken before the move: moving a unique_ptr leaves the Reminder at its address, so the
    // reference stays valid.
    Reminder& added = *reminder;
    state.settings.reminders.entries[state.settings.reminders.count++] = std::move(reminder);
    return added;
}

void SchedulerTest::addItem(int menu, const std::string& name, const std::string& program) {
    AddItem(state.settings, menu, {name, program, {}, {}, ITEM_PM});
}

void SchedulerTest::tick() {
    // Passed on as std::tm holds them, months from 0 and years from 1900.
    const std::tm& now = localTime.now;
    CheckDueReminders(state.scheduling(), now.tm_hour, now.tm_min, now.tm_mon, now.tm_mday, now.tm_year);
}

std::vector<std::string> SchedulerTest::texts() {
    std::vector<std::string> out;
    for (int k = 0; k < state.settings.reminders.count; ++k)
        out.push_back(state.settings.reminders.entries[k]->text.str());
    return out;
}

std::vector<std::string> SchedulerTest::startedPrograms() const {
    std::vector<std::string> out;
    for (const STARTDATA& start : sessions.started) out.push_back(start.PgmName.value_or(""));
    return out;
}

}  // namespace pennant::test
