// The Reminder pop-up's sound through the real player into the test sound
// server's null sink: it repeats at the interval, and is silent while the
// Erase question waits for its answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "pm/sound/pulse_sound_service.h"
#include "pm/window.h"
#include "scheduler/reminder_popup.h"
#include "scheduler/reminders.h"
#include "shell/program.h"
#include "support/dialog_driver.h"
#include "support/fake_clock_services.h"
#include "support/sound_sink.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "support/test_reminders.h"

namespace pennant {
namespace {

using namespace std::chrono_literals;

MRESULT BarClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

void LetTimePass(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The real player on a private null sink of its own, the Qt backends, the
// clock at 9:30, and a bar holding one sound reminder due then.
class ReminderSound : public ::testing::Test {
  protected:
    // Writes a tone of the given length, due at 9:30 with the given text.
    void dueSoundReminder(double seconds, int repeatSeconds, const char* text) {
        const std::string tone = folder / "tone.wav";
        test::WriteTone(tone, seconds, 523);
        qt = pm::qt::InstallQtBackends(services);
        services.sound = &player;
        services.localTime = &clock;
        scoped.emplace(services);
        clock.set(2026, 12, 20, 9, 30);
        state.bar.windows = WinCreateStdWindow("Pennant", BarClientProc, 1);
        state.settings.options.reminderRepeatSeconds = repeatSeconds;
        auto r = test::MakeReminder(2026, 12, 20, 9, 30, REMIND_PLAY_SOUND, text);
        r->soundFile = tone;
        state.settings.reminders.entries[0] = std::move(r);
        state.settings.reminders.count = 1;
    }

    void TearDown() override {
        if (state.bar.windows.frame) WinDestroyWindow(state.bar.windows.frame);
    }

    const test::PrivateSink own;  // outlives the player that plays into it
    test::TempFolder folder;
    pm::sound::PulseSoundService player{1500ms};
    test::FakeLocalTime clock;
    pm::Services services;
    std::unique_ptr<pm::qt::QtBackends> qt;
    std::optional<pm::ScopedServices> scoped;
    Program state;
};

TEST_F(ReminderSound, RepeatsIntoTheSinkAndWaitsWhileTheQuestionIsOpen) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    ASSERT_TRUE(own.made());
    dueSoundReminder(0.3, 1, "Listen");
    qt->messageBox.shownOffscreen = true;  // the Erase question is answered

    test::QuietStream keepAwake(own.name());
    test::MonitorRecorder monitor(own.name());
    ASSERT_TRUE(monitor.connected());
    test::DialogDriver driver;
    double heardBeforeQuestion = 0;
    driver.onNextDialog([&](test::Dialog& d) {
        d.wait(2700);  // at once, after 1 s and after 2 s
        heardBeforeQuestion = monitor.loudSeconds();
        EXPECT_GT(heardBeforeQuestion, 0.6);
        d.press(IDC_ERASE);
        d.wait(1500);
        EXPECT_GT(monitor.loudSeconds(), heardBeforeQuestion + 0.2) << "no sound after the No";
        d.press(IDC_REMINDER_OK);
    });
    driver.onNextMessageBox([&](test::MessageBox& box) {
        LetTimePass(300);  // what was played before the question reaches the recorder
        const double atQuestion = monitor.loudSeconds();
        LetTimePass(1500);
        EXPECT_LT(monitor.loudSeconds() - atQuestion, 0.05) << "sound while the question was open";
        box.press(MBID_NO);
    });
    CheckDueReminders(state.scheduling(), 9, 30, 11, 20, 126);
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_EQ(state.settings.reminders.count, 0);
}

// A reminder whose sound is a whole song: the pop-up's buttons answer while
// it plays, and OK ends it at once.
TEST_F(ReminderSound, OkEndsALongSoundAtOnce) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    ASSERT_TRUE(own.made());
    dueSoundReminder(30.0, 60, "A whole song");

    test::QuietStream keepAwake(own.name());
    test::MonitorRecorder monitor(own.name());
    ASSERT_TRUE(monitor.connected());
    test::DialogDriver driver;
    double heardAtOk = 0;
    driver.onNextDialog([&](test::Dialog& d) {
        d.wait(1000);
        heardAtOk = monitor.loudSeconds();
        EXPECT_GT(heardAtOk, 0.3) << "the song was not heard";
        d.press(IDC_REMINDER_OK);
    });
    CheckDueReminders(state.scheduling(), 9, 30, 11, 20, 126);
    EXPECT_EQ(driver.pending(), 0u);
    // What was on its way to the sink at the answer may still be heard.
    LetTimePass(600);
    const double afterOk = monitor.loudSeconds();
    LetTimePass(1500);
    EXPECT_LT(monitor.loudSeconds() - afterOk, 0.05) << "the song went on after OK";
    EXPECT_LT(afterOk - heardAtOk, 1.0);
}

}  // namespace
}  // namespace pennant
