// The bar and the window manager started in either order or together, as a
// session's autostart does, and the manager replaced under the running bar:
// each time the bar ends up mapped, a dock kept above the other windows on
// every desktop, with its rows kept free on every desktop.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "bar_process.h"
#include "private_display.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

xcb_window_t FindBar(XProbe& probe) {
    for (const xcb_window_t w : probe.clientList()) {
        if (probe.name(w) == "Pennant") return w;
    }
    return XCB_WINDOW_NONE;
}

// What is wrong with the bar on the probe's screen; empty when nothing is.
std::string WhatIsWrong(XProbe& probe) {
    const xcb_window_t bar = FindBar(probe);
    if (bar == XCB_WINDOW_NONE) return "the window manager does not list the bar";
    if (!probe.mapped(bar)) return "the bar is not mapped";
    if (probe.longs(bar, probe.ewmh._NET_WM_WINDOW_TYPE) !=
        std::vector<std::uint32_t>{probe.ewmh._NET_WM_WINDOW_TYPE_DOCK})
        return "the bar is not a dock";
    if (probe.longs(bar, probe.ewmh._NET_WM_DESKTOP) != std::vector<std::uint32_t>{kAllDesktops})
        return "the bar is not on every desktop";
    if (!probe.hasState(bar, probe.ewmh._NET_WM_STATE_ABOVE)) return "the bar is not kept above";
    const auto desktops = probe.longs(probe.root(), probe.ewmh._NET_NUMBER_OF_DESKTOPS);
    const auto areas = probe.longs(probe.root(), probe.ewmh._NET_WORKAREA);  // x, y, width, height each
    if (desktops.empty() || areas.size() != 4 * desktops[0]) return "no work area for every desktop";
    for (std::size_t d = 0; d < desktops[0]; ++d) {
        if (areas[4 * d + 1] == 0) return "desktop " + std::to_string(d + 1) + " keeps no rows for the bar";
    }
    return {};
}

// Waits until the bar is as it should be; the last fault otherwise.
std::string WaitUntilDocked(XProbe& probe) {
    std::string wrong;
    WaitUntil([&] { return (wrong = WhatIsWrong(probe)).empty(); }, 20s);
    return wrong;
}

xcb_window_t ManagerCheck(XProbe& probe) {
    const auto check = probe.longs(probe.root(), probe.ewmh._NET_SUPPORTING_WM_CHECK);
    return check.empty() ? xcb_window_t(XCB_WINDOW_NONE) : check[0];
}

TEST(WindowManager, TheBarIsDockedOnEveryDesktopWhicheverStartsFirst) {
    enum class Order { BarFirst, Together, ManagerFirst };
    struct Case {
        const char* name;
        Order order;
    } cases[] = {{"the bar first", Order::BarFirst},
                 {"both together", Order::Together},
                 {"the window manager first", Order::ManagerFirst}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateDisplay display;
        PENNANT_REQUIRE_SERVICE(display.unavailable().empty(), display.unavailable());
        XProbe probe(display.name());
        TempFolder home;
        if (c.order == Order::ManagerFirst) {
            display.startWindowManager();
            ASSERT_TRUE(WaitUntil([&] { return ManagerCheck(probe) != XCB_WINDOW_NONE; }));
        }
        BarProcess bar(home.path(), {{"DISPLAY", display.name()}}, {});
        if (c.order == Order::Together) display.startWindowManager();
        if (c.order == Order::BarFirst) {
            ASSERT_TRUE(bar.waitCatching(SIGTERM, 20s)) << bar.stderrText();
            display.startWindowManager();
        }

        EXPECT_EQ(WaitUntilDocked(probe), "") << bar.stderrText();
    }
}

TEST(WindowManager, ANewWindowManagerDocksTheRunningBarAgain) {
    PrivateDisplay display;
    PENNANT_REQUIRE_SERVICE(display.unavailable().empty(), display.unavailable());
    XProbe probe(display.name());
    TempFolder home;
    display.startWindowManager();
    ASSERT_TRUE(WaitUntil([&] { return ManagerCheck(probe) != XCB_WINDOW_NONE; }));
    BarProcess bar(home.path(), {{"DISPLAY", display.name()}}, {});
    ASSERT_EQ(WaitUntilDocked(probe), "") << bar.stderrText();
    const xcb_window_t first = ManagerCheck(probe);

    display.startWindowManager();  // openbox --replace

    ASSERT_TRUE(WaitUntil([&] {
        const xcb_window_t now = ManagerCheck(probe);
        return now != XCB_WINDOW_NONE && now != first;
    }));
    EXPECT_EQ(WaitUntilDocked(probe), "") << bar.stderrText();
}

}  // namespace
}  // namespace pennant::test
