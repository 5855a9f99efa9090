// Without an X server (Qt offscreen) the switch list is empty, every task
// action fails, the reason is said once, and nothing crashes.
#include <gtest/gtest.h>

#include "pm/hook.h"
#include "pm/x11/x11_backends.h"
#include "pm/x11/x11_switch_list.h"

namespace {

TEST(SwitchListWithoutX11, IsEmptyAndEveryActionFails) {
    testing::internal::CaptureStderr();
    pm::xcb::QtDisplay display;
    const std::unique_ptr<pm::SwitchListService> switchList = pm::x11::OpenSwitchList(display);
    const HWND w = 0x00400001;
    EXPECT_TRUE(switchList->querySwitchList().empty());
    EXPECT_EQ(switchList->querySwitchHandle(w, 42), 0u);
    EXPECT_NE(switchList->switchToProgram(HSWITCH(w)), 0u);
    for (const ULONG fl : {SWP_MINIMIZE, SWP_MAXIMIZE, SWP_HIDE, SWP_SHOW, SWP_RESTORE}) {
        EXPECT_FALSE(switchList->setWindowState(w, fl)) << fl;
    }
    EXPECT_FALSE(switchList->showWindow(w, true));
    EXPECT_FALSE(switchList->focusChange(w));
    EXPECT_FALSE(switchList->closeWindow(w, 42));
    const std::string said = testing::internal::GetCapturedStderr();

    const auto first = said.find("no X server");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("no X server", first + 1), std::string::npos) << said;
}

// The switch list, the hook and the desktop background share one notice, as
// main.cpp wires them: one line on stderr, not one for each.
TEST(SwitchListWithoutX11, WiredBackendsSayItOnceForAll) {
    testing::internal::CaptureStderr();
    pm::Services services;
    const std::unique_ptr<pm::x11::X11Backends> backends = pm::x11::InstallX11Backends(services);
    EXPECT_TRUE(services.switchList->querySwitchList().empty());
    services.hook->start(HWND(0x100000001));
    DESKTOP desktop;
    desktop.fl = SDT_LOADFILE | SDT_SCALE;
    desktop.szFile = "/nowhere/PENNANT.BMP";
    EXPECT_EQ(services.desktopBackground->setDesktopBackground(desktop, {}), pm::BackgroundOutcome::NoDesktop);
    const std::string said = testing::internal::GetCapturedStderr();

    const auto first = said.find("no X server");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("no X server", first + 1), std::string::npos) << said;
}

}  // namespace
