// The real program's dialogs as the screen shows them: read from the X
// server by this test's own connection, another client than the bar, so
// what counts is what the server holds, not what the bar believes it drew.
// Not with xwd -root: it merges windows that have a colormap of their own
// (Qt's dialogs do) as black, where the screen shows them painted.
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <csignal>
#include <memory>

#include "pm/xcb/reply.h"
#include "running_bar.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

constexpr xcb_keysym_t kAltL = 0xffe9;

// The managed, mapped window of `pid` titled `title`, or none.
xcb_window_t ShownWindow(XProbe& probe, pid_t pid, const std::string& title) {
    for (const xcb_window_t w : probe.clientList()) {
        const auto owner = probe.longs(w, probe.ewmh._NET_WM_PID);
        if (owner.empty() || pid_t(owner[0]) != pid) continue;
        if (probe.name(w) == title && probe.mapped(w)) return w;
    }
    return XCB_WINDOW_NONE;
}

// The first key code that gives `keysym` unshifted.
xcb_keycode_t KeyCodeOf(XProbe& probe, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(probe.c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    pm::xcb::Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        probe.c, xcb_get_keyboard_mapping(probe.c, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int code = 0; code < count; ++code)
        if (syms[code * map->keysyms_per_keycode] == keysym) return xcb_keycode_t(setup->min_keycode + code);
    return 0;
}

// Types `key`, with Alt held when asked, as a person at the keyboard does.
void PressKey(XProbe& probe, xcb_keysym_t key, bool withAlt = false) {
    const xcb_keycode_t alt = KeyCodeOf(probe, kAltL), code = KeyCodeOf(probe, key);
    ASSERT_NE(code, 0);
    if (withAlt) xcb_test_fake_input(probe.c, XCB_KEY_PRESS, alt, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(probe.c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(probe.c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (withAlt) xcb_test_fake_input(probe.c, XCB_KEY_RELEASE, alt, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    probe.sync();
}

// How many of a 3 x 3 grid of points over `window` the server shows black,
// the colour of the bare root under it.
int BlackPointsOver(XProbe& probe, xcb_window_t window) {
    const XRect at = probe.rootRect(window);
    int black = 0;
    for (int gx = 1; gx < 4; ++gx) {
        for (int gy = 1; gy < 4; ++gy) {
            pm::xcb::Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
                probe.c,
                xcb_get_image(probe.c, XCB_IMAGE_FORMAT_Z_PIXMAP, probe.root(), std::int16_t(at.x + gx * at.width / 4),
                              std::int16_t(at.y + gy * at.height / 4), 1, 1, ~0u),
                nullptr));
            if (!image || xcb_get_image_data_length(image.get()) < 3) return 9;
            const std::uint8_t* bgr = xcb_get_image_data(image.get());
            if (bgr[0] < 16 && bgr[1] < 16 && bgr[2] < 16) ++black;
        }
    }
    return black;
}

// Add A Menu opened over Edit Pennant Menus is on the screen as soon as it
// is, and the editor under it stays so: neither shows the root's black.
TEST(DialogOnScreen, AddAMenuOverTheMenuEditorIsShownPainted) {
    PENNANT_REQUIRE_X11();
    TempFolder home;
    XProbe probe;
    RunningBar bar(home.path());
    ASSERT_GT(bar.pid(), 0);
    xcb_window_t frame = XCB_WINDOW_NONE;
    ASSERT_TRUE(WaitUntil([&] {
        frame = ShownWindow(probe, bar.pid(), "Pennant");
        return frame != XCB_WINDOW_NONE || bar.ended();
    }));
    ASSERT_FALSE(bar.ended()) << "the bar ended with " << bar.exitCode();
    RunEventsFor(500ms);

    // The product menu is the first on the bar; its E opens the editor.
    const XRect strip = probe.rootRect(frame);
    probe.movePointer(strip.x + 30, strip.y + strip.height / 2);
    probe.button(1, true);
    probe.button(1, false);
    RunEventsFor(500ms);
    PressKey(probe, 'e');
    xcb_window_t editor = XCB_WINDOW_NONE;
    ASSERT_TRUE(WaitUntil([&] { return (editor = ShownWindow(probe, bar.pid(), "Edit Pennant Menus...")) != 0; }));
    EXPECT_TRUE(WaitUntil([&] { return BlackPointsOver(probe, editor) <= 2; }, 3s))
        << BlackPointsOver(probe, editor) << " of 9 points over the editor are black";

    PressKey(probe, 'a', true);
    xcb_window_t add = XCB_WINDOW_NONE;
    ASSERT_TRUE(WaitUntil([&] { return (add = ShownWindow(probe, bar.pid(), "Add A Menu")) != 0; }));
    EXPECT_TRUE(WaitUntil([&] { return BlackPointsOver(probe, add) <= 2; }, 3s))
        << BlackPointsOver(probe, add) << " of 9 points over Add A Menu are black";
    EXPECT_LE(BlackPointsOver(probe, editor), 2) << "the editor under Add A Menu went black";

    kill(bar.pid(), SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return bar.ended(); }, 10s));
}

}  // namespace
}  // namespace pennant::test
