// Without an X server (Qt offscreen) the hook library does nothing, says so
// once, and never crashes.
#include <gtest/gtest.h>

#include "hook/bar_hook.h"
#include "pm/xcb/qt_display.h"

namespace {

TEST(HookWithoutX11, DoesNothingAndSaysSoOnce) {
    testing::internal::CaptureStderr();
    pm::xcb::QtDisplay display;
    const std::unique_ptr<hook::BarHook> hook = hook::OpenHook(display);
    hook->setOptions({1, 24, 1, 1, WM_CHORD});
    hook->start(HWND(0x100000001));
    hook->setOptions({0, 30, 0, 1, WM_BUTTON3CLICK});
    hook->stop();
    hook->start(HWND(0x100000001));
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(hook->barFrame(), NULLHANDLE);
    const auto first = said.find("no X server");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("no X server", first + 1), std::string::npos) << said;
}

}  // namespace
