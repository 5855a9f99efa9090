// The real program at the bottom of the screen with a background bitmap
// that is gone: the box that says so is answered, and the bar is on screen
// afterwards, every time it is started.
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb_ewmh.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "running_bar.h"
#include "shell/program.h"
#include "state/config_writer.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBoxTitle = "Pennant - Background Bitmap";

// The managed windows of `pid` whose title is (or is not) `title`.
std::vector<xcb_window_t> WindowsOf(XProbe& probe, pid_t pid, const std::string& title, bool named) {
    std::vector<xcb_window_t> found;
    for (const xcb_window_t w : probe.clientList()) {
        const auto owner = probe.longs(w, probe.ewmh._NET_WM_PID);
        if (owner.empty() || pid_t(owner[0]) != pid) continue;
        if ((probe.name(w) == title) == named) found.push_back(w);
    }
    return found;
}

TEST(StartUpBoxOnX11, TheBarAtTheBottomIsShownAfterTheMissingBitmapBoxIsAnswered) {
    PENNANT_REQUIRE_X11();
    TempFolder home;
    {
        Program state;
        state.settings.options.barAtTop = 0;
        state.settings.options.bitmapEnabled = 1;
        state.settings.options.bitmapPath = (home / "gone.bmp").c_str();
        std::filesystem::create_directories(home / "pennant");
        WriteWholeFile(home / "pennant/PENNANT.INI", FormatConfiguration(state.settings));
    }
    XProbe probe;
    // It went wrong in about one start of four.
    for (int start = 0; start < 6; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        RunningBar bar(home.path());
        ASSERT_GT(bar.pid(), 0);
        xcb_window_t box = XCB_WINDOW_NONE;
        ASSERT_TRUE(WaitUntil([&] {
            for (const xcb_window_t w : WindowsOf(probe, bar.pid(), kBoxTitle, true))
                if (probe.wmState(w) == 1) box = w;
            return box != XCB_WINDOW_NONE || bar.ended();
        }));
        ASSERT_FALSE(bar.ended()) << "the bar ended with " << bar.exitCode();
        // Held open a moment, as a person reads it.
        RunEventsFor(500ms);
        xcb_ewmh_request_close_window(&probe.ewmh, 0, box, XCB_CURRENT_TIME, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
        probe.sync();
        ASSERT_TRUE(WaitUntil([&] { return !probe.listed(box); })) << "the box did not close";

        xcb_window_t frame = XCB_WINDOW_NONE;
        const bool shown = WaitUntil(
            [&] {
                for (const xcb_window_t w : WindowsOf(probe, bar.pid(), kBoxTitle, false))
                    if (probe.wmState(w) == 1 && probe.mapped(w)) frame = w;
                return frame != XCB_WINDOW_NONE;
            },
            5s);
        ASSERT_TRUE(shown) << "no bar on screen after the box";
        const XRect at = probe.rootRect(frame);
        EXPECT_GE(at.y + at.height, probe.screenHeight() - 2) << "the bar is not at the bottom";

        kill(bar.pid(), SIGTERM);
        ASSERT_TRUE(WaitUntil([&] { return bar.ended(); }, 10s));
        EXPECT_EQ(bar.exitCode(), 0);
    }
}

}  // namespace
}  // namespace pennant::test
