// The bar on the primary monitor of a private X server whose monitors the
// tests change with xrandr: it follows a new resolution and a new primary
// monitor, and its reserved rows follow it. Under QT_SCALE_FACTOR=2 its
// height and reserved rows are counted in device pixels on the X side.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <cstdlib>
#include <memory>
#include <string>

#include "bar/bar_operations.h"
#include "editor/edit_item_data_dialog.h"
#include "pm/qt/pm_dialog.h"
#include "pm/services.h"
#include "pm/window.h"
#include "pm/x11/x11_backends.h"
#include "shell/bar_fixture.h"
#include "shell/start_up.h"
#include "state/settings.h"
#include "support/dialog_driver.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

void Xrandr(const std::string& arguments) { ASSERT_EQ(std::system(("xrandr " + arguments).c_str()), 0) << arguments; }

// The row the rule hangs off the screen's edge, openbox sometimes pulls back
// onto it (two device rows at scale 2): the edge is covered either way.
bool SamePlace(const XRect& actual, const XRect& wanted) {
    return actual.x == wanted.x && std::abs(actual.y - wanted.y) <= 2 && actual.width == wanted.width &&
           actual.height == wanted.height;
}

std::string Show(const XRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
           std::to_string(r.y);
}

// The shell tests' bar with the real hook and switch list on the X server.
class MonitorTest : public BarTest {
  protected:
    MonitorTest() {
        pm::Services onTheXServer = pm::services();
        x11 = pm::x11::InstallX11Backends(onTheXServer);
        scoped = std::make_unique<pm::ScopedServices>(onTheXServer);
    }
    ~MonitorTest() override {
        if (state && state->bar.windows.frame != NULLHANDLE) stopBar();
        // Back to one monitor of the whole screen for the next test; a monitor
        // that was never added is no fault here.
        [[maybe_unused]] const int ignored = std::system(
            "xrandr --delmonitor left >/dev/null 2>&1; xrandr --delmonitor right >/dev/null 2>&1;"
            " xrandr --output VNC-0 --mode 1280x800 >/dev/null 2>&1");
    }

    void startBarAt(bool atTop) {
        startBar();
        state->settings.options.barAtTop = atTop ? 1 : 0;
        PlaceBar(state->settings.options, state->bar);
        PassHookOptions(state->settings.options, state->bar.metrics);
        window = WinQueryNativeWindowId(state->bar.windows.frame);
        ASSERT_NE(window, 0u);
    }

    std::vector<std::uint32_t> strut() { return probe.longs(window, probe.ewmh._NET_WM_STRUT_PARTIAL); }

    // Waits for the bar's place and its reserved rows on the X side.
    void expectBar(const XRect& place, const std::vector<std::uint32_t>& reserved) {
        EXPECT_TRUE(WaitUntil([&] { return SamePlace(probe.rootRect(window), place) && strut() == reserved; }))
            << "bar at " << Show(probe.rootRect(window)) << ", wanted " << Show(place);
        EXPECT_EQ(strut(), reserved);
    }

    static std::vector<std::uint32_t> TopStrut(std::uint32_t rows, std::uint32_t from, std::uint32_t to) {
        return {0, 0, rows, 0, 0, 0, 0, 0, from, to, 0, 0};
    }
    static std::vector<std::uint32_t> BottomStrut(std::uint32_t rows, std::uint32_t from, std::uint32_t to) {
        return {0, 0, 0, rows, 0, 0, 0, 0, 0, 0, from, to};
    }

    XProbe probe;
    std::unique_ptr<pm::x11::X11Backends> x11;
    std::unique_ptr<pm::ScopedServices> scoped;
    xcb_window_t window = 0;
};

TEST_F(MonitorTest, ANewResolutionResizesTheBarAndItsReservedRowsAtEitherEdge) {
    PENNANT_REQUIRE_X11();
    for (const bool atTop : {true, false}) {
        SCOPED_TRACE(atTop ? "at the top" : "at the bottom");
        startBarAt(atTop);
        const int h = state->bar.metrics.barHeight;
        const auto rows = std::uint32_t(h - 1);
        expectBar({0, atTop ? -1 : 800 - h + 1, 1282, h}, atTop ? TopStrut(rows, 0, 1279) : BottomStrut(rows, 0, 1279));

        Xrandr("--output VNC-0 --mode 1024x768");

        expectBar({0, atTop ? -1 : 768 - h + 1, 1026, h}, atTop ? TopStrut(rows, 0, 1023) : BottomStrut(rows, 0, 1023));
        // Dialogs centre on the new screen.
        EXPECT_EQ(state->bar.metrics.screenWidth, 1026);
        EXPECT_EQ(state->bar.metrics.screenHeight, 768);

        stopBar();
        state.reset();
        Xrandr("--output VNC-0 --mode 1280x800");
    }
}

TEST_F(MonitorTest, TheBarSpansThePrimaryMonitorAndFollowsItToAnother) {
    PENNANT_REQUIRE_X11();
    startBarAt(true);
    const int h = state->bar.metrics.barHeight;
    const auto rows = std::uint32_t(h - 1);

    // Two monitors side by side, the right one primary.
    Xrandr("--setmonitor left 640/169x800/212+0+0 none --setmonitor '*right' 640/169x800/212+640+0 none");
    expectBar({640, -1, 642, h}, TopStrut(rows, 640, 1279));
    EXPECT_EQ(state->bar.metrics.screenWidth, 642);

    // The left one made primary instead.
    Xrandr("--delmonitor right --delmonitor left");
    Xrandr("--setmonitor '*left' 640/169x800/212+0+0 none --setmonitor right 640/169x800/212+640+0 none");
    expectBar({0, -1, 642, h}, TopStrut(rows, 0, 639));

    // Unplugged: the whole screen again.
    Xrandr("--delmonitor right --delmonitor left");
    expectBar({0, -1, 1282, h}, TopStrut(rows, 0, 1279));
}

// Run with QT_SCALE_FACTOR=2 alone (ctest's monitors_scale_2).
TEST_F(MonitorTest, AtScale2HeightAndReservedRowsAreDevicePixelsOnTheXSide) {
    PENNANT_REQUIRE_X11();
    ASSERT_STREQ(std::getenv("QT_SCALE_FACTOR"), "2");
    startBarAt(true);
    const int h = state->bar.metrics.barHeight;  // in Qt's pixels
    EXPECT_EQ(state->bar.metrics.screenWidth, 640 + 2);
    EXPECT_EQ(state->bar.metrics.screenHeight, 400);
    expectBar({0, -2, 2 * (640 + 2), 2 * h}, TopStrut(std::uint32_t(2 * (h - 1)), 0, 1279));
}

// Edit Item Data is taller than a 1280x800 screen at scale 2 (400 rows of
// Qt's pixels): it opens on the screen, and every control can be reached.
TEST_F(MonitorTest, AtScale2ADialogTallerThanTheScreenIsFittedOntoIt) {
    PENNANT_REQUIRE_X11();
    ASSERT_STREQ(std::getenv("QT_SCALE_FACTOR"), "2");
    startBarAt(true);
    AddMenu(*state, "~Apps", {"Edit"});
    state->editor.currentMenu = 0;
    state->editor.currentItem = 0;
    DialogDriver driver;
    driver.onNextDialog([](Dialog& d) {
        QWidget* dialog = d.control(DID_OK)->window();
        const QRect screen = dialog->screen()->availableGeometry();
        d.wait(300);
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
            << "dialog " << dialog->frameGeometry().height() << " rows high on a screen of " << screen.height();
        auto* scroll = dialog->findChild<QScrollArea*>();
        for (const auto& [id, control] : static_cast<pm::qt::PmDialog*>(dialog)->controls()) {
            if (scroll) scroll->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(dialog->geometry().contains(shown) && screen.contains(shown))
                << "control " << id << " is cut off";
        }
        d.press(DID_OK);
    });
    ShowEditItemData(state->menuEditing(), state->bar.windows.frame);
    EXPECT_EQ(driver.pending(), 0u);
}

}  // namespace
}  // namespace pennant::test
