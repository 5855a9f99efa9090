// The real program under an X server with a window manager: a reminder due
// at the coming minute pops up in front of a maximised xterm, kept above,
// active and urgent while not active; SIGTERM while it is open keeps every reminder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "running_bar.h"
#include "shell/program.h"
#include "state/config_writer.h"
#include "support/fake_time.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "support/test_reminders.h"
#include "x11_clients.h"
#include "x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

std::tm LocalTimeIn(std::chrono::seconds from) {
    const std::time_t at = std::time(nullptr) + std::time_t(from.count());
    std::tm local{};
    localtime_r(&at, &local);
    return local;
}

// The bar's clock: yesterday, three seconds before a whole minute.
std::tm FakeStart() {
    std::tm start = LocalTimeIn(-24h);
    start.tm_sec = 57;
    return start;
}

TEST(ReminderPopupOnX11, PopsUpInFrontOfAMaximisedXtermAndSigtermKeepsEveryReminder) {
    PENNANT_REQUIRE_X11();
    TempFolder home;
    // With libfaketime, where it is installed, the bar starts three seconds
    // before a whole minute of its own clock, so the test need not wait for
    // the real clock's next minute with the screen held.
    std::vector<std::string> clockEnvironment;
    std::tm now = LocalTimeIn(0s);
    if (!FakeTimeLibrary().empty()) {
        now = FakeStart();
        char start[64];
        std::strftime(start, sizeof start, "%Y-%m-%d %H:%M:%S", &now);
        clockEnvironment = FakeClockEnvironment(start);
    }
    const auto later = [&](std::chrono::seconds by) {
        std::tm at = now;
        at.tm_sec += int(by.count());
        at.tm_isdst = -1;
        std::mktime(&at);
        return at;
    };
    {
        Program state;
        state.settings.reminders.entries[0] = ReminderAt(later(60s), 0, "Due at the coming minute");
        state.settings.reminders.entries[1] = ReminderAt(later(24h), 0, "Tomorrow");
        state.settings.reminders.entries[2] = ReminderAt(later(48h), 0, "The day after");
        state.settings.reminders.count = 3;
        std::filesystem::create_directories(home / "pennant");
        WriteWholeFile(home / "pennant/PENNANT.INI", FormatConfiguration(state.settings));
    }

    XProbe probe;
    Xterm xterm(probe, UniqueTitle("reminder"));
    ASSERT_NE(xterm.window(), XCB_WINDOW_NONE);
    probe.requestMaximized(xterm.window());
    // Asked again if the window manager let the request pass on a busy
    // machine, as a person would click again.
    bool xtermActive = false;
    for (int attempt = 0; attempt < 5 && !xtermActive; ++attempt) {
        probe.requestActivate(xterm.window());
        xtermActive = WaitUntil([&] { return probe.activeWindow() == xterm.window(); }, 3s);
    }
    ASSERT_TRUE(xtermActive);

    RunningBar bar(home.path(), clockEnvironment);
    ASSERT_GT(bar.pid(), 0);
    xcb_window_t popup = XCB_WINDOW_NONE;
    const bool shown = WaitUntil(
        [&] {
            if (bar.ended()) return true;
            for (const xcb_window_t w : probe.clientList()) {
                const auto pid = probe.longs(w, probe.ewmh._NET_WM_PID);
                if (!pid.empty() && pid_t(pid[0]) == bar.pid() && probe.name(w) == "Pennant Reminder..." &&
                    probe.wmState(w) == 1) {
                    popup = w;
                    return true;
                }
            }
            return false;
        },
        // The bar's first tick comes at the next whole minute.
        75s);
    ASSERT_FALSE(bar.ended()) << "the bar ended with " << bar.exitCode();
    ASSERT_TRUE(shown) << "no pop-up at the first minute";

    EXPECT_TRUE(WaitUntil([&] { return probe.activeWindow() == popup; })) << "the pop-up is not active";
    EXPECT_TRUE(probe.hasState(popup, probe.ewmh._NET_WM_STATE_ABOVE));
    const auto stacking = probe.stacking();
    const auto popupAt = std::find(stacking.begin(), stacking.end(), popup);
    const auto xtermAt = std::find(stacking.begin(), stacking.end(), xterm.window());
    ASSERT_NE(popupAt, stacking.end());
    ASSERT_NE(xtermAt, stacking.end());
    EXPECT_GT(popupAt, xtermAt) << "the pop-up is below the xterm";
    // Focus goes back to the xterm: the pop-up stays above it and is urgent.
    xtermActive = false;
    for (int attempt = 0; attempt < 5 && !xtermActive; ++attempt) {
        probe.requestActivate(xterm.window());
        xtermActive = WaitUntil([&] { return probe.activeWindow() == xterm.window(); }, 3s);
    }
    ASSERT_TRUE(xtermActive);
    // The urgency hint in its EWMH form, which the window manager clears
    // when the window is activated.
    EXPECT_TRUE(WaitUntil([&] { return probe.hasState(popup, probe.ewmh._NET_WM_STATE_DEMANDS_ATTENTION); }))
        << "no urgency hint";
    const auto restacked = probe.stacking();
    EXPECT_GT(std::find(restacked.begin(), restacked.end(), popup),
              std::find(restacked.begin(), restacked.end(), xterm.window()));

    kill(bar.pid(), SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return bar.ended(); }, 10s));
    EXPECT_EQ(bar.exitCode(), 0);
    const std::string saved = ReadWholeFile(home / "pennant/PENNANT.INI");
    for (const char* text : {"Due at the coming minute", "Tomorrow", "The day after"}) {
        EXPECT_NE(saved.find(std::string("\xFA") + text + "\xFA"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace pennant::test
