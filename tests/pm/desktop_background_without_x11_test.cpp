// Without an X server (Qt offscreen) the desktop background has no desktop
// to draw on: it says so once, and nothing crashes.
#include <gtest/gtest.h>

#include "pm/x11/x11_desktop_background.h"

namespace {

TEST(DesktopBackgroundWithoutX11, HasNoDesktopAndSaysSoOnce) {
    testing::internal::CaptureStderr();
    pm::xcb::QtDisplay display;
    const std::unique_ptr<pm::DesktopBackgroundService> background = pm::x11::OpenDesktopBackground(display);
    DESKTOP desktop;
    desktop.fl = SDT_LOADFILE | SDT_TILE;
    desktop.lTileCount = 3;
    desktop.szFile = "/nowhere/PENNANT.BMP";
    EXPECT_EQ(background->setDesktopBackground(desktop, {}), pm::BackgroundOutcome::NoDesktop);
    desktop.fl = SDT_DESTROY;
    EXPECT_EQ(background->setDesktopBackground(desktop, {}), pm::BackgroundOutcome::NoDesktop);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LE(said.find("no X server"), said.size()) << said;
    EXPECT_EQ(said.find("no X server", said.find("no X server") + 1), std::string::npos) << said;
}

}  // namespace
