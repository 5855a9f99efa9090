// The scheduler end to end on an X server: a person clicks the bar's clock,
// adds a reminder for the coming minute through the calendar, the Day
// Schedule and the editor, and the minute tick pops it up. The clock and the
// minute timer are the test's, so the coming minute comes at once.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <optional>

#include "pm/posix/instance_lock_file.h"
#include "pm/posix/posix_files.h"
#include "pm/qt/qt_backends.h"
#include "pm/qt/qt_window_service.h"
#include "pm/qt/session_end_notices.h"
#include "pm/services.h"
#include "pm/window.h"
#include "scheduler/day_schedule_dialog.h"
#include "scheduler/item_scheduler_dialog.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_popup.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "support/dialog_driver.h"
#include "support/fake_clock_services.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// XDG_CONFIG_HOME in a folder of the test's own while it lives.
class ConfigHome {
  public:
    // The old value is copied into a string before setenv runs, because setenv may change or
    // release the storage that getenv pointed to.
    explicit ConfigHome(const std::string& path) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
        setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    ~ConfigHome() {
        // A variable that was not set before is removed again; setting it to an empty string would
        // leave the process with a different environment.
        if (saved_) {
            setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }

  private:
    std::optional<std::string> saved_;
};

void Press(Dialog& d, USHORT id, int times) {
    for (int k = 0; k < times; ++k) d.press(id);
}

TEST(SchedulerUnderX11, ReminderAddedThroughTheClockPopsUpInItsMinute) {
    PENNANT_REQUIRE_X11();
    XProbe probe;
    TempFolder home;
    // Set before StartUp, so that whatever the program looks up under XDG_CONFIG_HOME lies in the
    // temporary folder. Being declared after home, it puts the variable back before the folder
    // object goes.
    ConfigHome configHome(home.path());

    pm::Services wired;
    // The Qt backends go in first and the assignments below come after, so the test's own services
    // stand whatever was wired here. They are locals declared before scoped, and so outlive it.
    auto qt = pm::qt::InstallQtBackends(wired);
    FakeHook hook;
    ScriptedSwitchList tasks;
    pm::FlockInstanceLock instanceLock;
    pm::qt::SessionEndNotices sessionEnd;
    pm::PosixFileService files;
    FakeMinuteTimer minuteTimer;
    FakeLocalTime clock;
    FakeSessions sessions;
    FakeObjects objects;
    FakeSound sound;
    FakeFileDialog fileDialog;
    wired.hook = &hook;
    wired.switchList = &tasks;
    wired.instanceLock = &instanceLock;
    wired.sessionEnd = &sessionEnd;
    wired.files = &files;
    wired.minuteTimer = &minuteTimer;
    wired.localTime = &clock;
    wired.sessions = &sessions;
    wired.objects = &objects;
    wired.sound = &sound;
    wired.fileDialog = &fileDialog;
    pm::ScopedServices scoped(wired);

    // Half a minute before 09:30, the minute the reminder is set for below.
    clock.set(2026, 12, 20, 9, 29, 30);
    Program state;
    ASSERT_TRUE(StartUp(state, {home / "prefix/bin/pennant"}));
    auto* bar = qobject_cast<QMenuBar*>(pm::qt::QtWindowService::wired()->widgetOf(state.bar.windows.menu));
    ASSERT_NE(bar, nullptr);
    QWidget* clockItem = bar->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(clockItem, nullptr);
    // The click is made at screen coordinates through the X server, so the bar must really be on
    // screen before its place is asked for.
    ASSERT_TRUE(WaitUntil([&] { return clockItem->isVisible() && bar->window()->windowHandle()->isExposed(); }));

    DialogDriver driver;
    bool added = false;
    // Each handler is queued before the press that opens its dialog: the day's before the
    // calendar's day button, the editor's before Add. The checks straight after
    // day.press(IDC_ADD_EVENT) read the finished list, so that press has to last until the editor
    // is closed.
    driver.onNextDialog([&](Dialog& calendar) {
        EXPECT_EQ(calendar.text(IDC_MONTH_TITLE), " December - 2026 ");
        driver.onNextDialog([&](Dialog& day) {
            EXPECT_EQ(day.title(), "Schedule for 12/20/2026...");
            driver.onNextDialog([&](Dialog& editor) {
                // Nine steps of the hour and thirty of the minute must end at 9:30, the time in
                // the line that the Day Schedule is expected to show afterwards.
                Press(editor, IDC_HOUR_UP, 9);
                Press(editor, IDC_MINUTE_UP, 30);
                editor.type(IDC_EDIT_TEXT, "Stand-up meeting");
                editor.press(IDC_EDITOR_OK);
            });
            day.press(IDC_ADD_EVENT);
            EXPECT_EQ(day.lines(IDC_DAY_EVENTS), std::vector<std::string>{" 9:30am ( 9:30) -- Stand-up meeting"});
            day.press(IDC_DAY_SCHEDULE_OK);
        });
        // The button of the 1st lies calendarFirstWeekday places after the first button, and the
        // 20th is 19 further on. With a first weekday of 2, for example, that is the first button
        // plus 21.
        calendar.press(USHORT(IDC_FIRST_DAY_BUTTON + state.scheduler.calendarFirstWeekday + 19));
        calendar.press(IDC_SCHEDULER_DONE);
        // Set last, so the wait below ends only after all three dialogs have been worked through.
        added = true;
    });
    const QPoint at = clockItem->mapToGlobal(clockItem->rect().center());
    probe.movePointer(at.x(), at.y());
    probe.button(1, true);
    probe.button(1, false);
    probe.sync();
    ASSERT_TRUE(WaitUntil([&] { return added; }, 10s)) << "the clock's click opened no Item Scheduler";
    ASSERT_EQ(state.settings.reminders.count, 1);

    // Nothing at 09:29; the tick of 09:30 pops it up.
    WinPostMsg(state.bar.windows.client, WM_TIMER, MPFROMSHORT(1), 0);
    RunEventsFor(200ms);
    EXPECT_EQ(driver.pending(), 0u);
    bool seen = false;
    // Queued before the tick is posted, so that it is in place when the pop-up opens.
    driver.onNextDialog([&](Dialog& popup) {
        EXPECT_EQ(popup.title(), "Pennant Reminder...");
        EXPECT_EQ(popup.text(IDC_REMINDER_TEXT), "Stand-up meeting");
        // The text control's top-level window is looked up and checked on the X server's side,
        // which shows that the pop-up is mapped there and not just visible to Qt.
        const auto window = xcb_window_t(popup.control(IDC_REMINDER_TEXT)->window()->winId());
        EXPECT_TRUE(WaitUntil([&] { return probe.mapped(window); }));
        seen = true;
        popup.press(IDC_REMINDER_OK);
    });
    // The clock moves before the tick is posted, so the tick's handler reads 09:30 and not 09:29.
    clock.set(2026, 12, 20, 9, 30, 0);
    WinPostMsg(state.bar.windows.client, WM_TIMER, MPFROMSHORT(1), 0);
    EXPECT_TRUE(WaitUntil([&] { return seen; }, 10s)) << "the reminder did not pop up";
    RunEventsFor(100ms);
    // Delete When Done: gone once answered.
    EXPECT_EQ(state.settings.reminders.count, 0);
    // Runs while the wired services are still in place; scoped and the fakes go only when the test
    // returns.
    ShutDown(state);
}

}  // namespace
}  // namespace pennant::test
