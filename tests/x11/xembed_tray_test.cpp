// The XEmbed side of the tray with the Qt tray program, which speaks XEmbed
// when no StatusNotifierWatcher is on its session bus: the selection and
// what the tray advertises, the icon embedded beside the clock at the bar's
// height, another tray respected, and icons handed back alive when a bar
// ends so that they dock into the next.
#include "pm/x11/xembed_tray.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QLayout>
#include <QToolButton>
#include <memory>

#include "pm/qt/bar_frame.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/qt_window_service.h"
#include "pm/tray/qt_tray.h"
#include "pm/xcb/reply.h"
#include "pm/xcb/x_server.h"
#include "support/private_bus.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11/running_bar.h"
#include "x11/test_bar.h"
#include "x11/tray_client_process.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

xcb_window_t SelectionOwner(XProbe& probe) {
    const xcb_atom_t selection = probe.atom("_NET_SYSTEM_TRAY_S0");
    pm::xcb::Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(probe.c, xcb_get_selection_owner(probe.c, selection), nullptr));
    return owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_window_t ParentOf(XProbe& probe, xcb_window_t window) {
    pm::xcb::Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(probe.c, xcb_query_tree(probe.c, window), nullptr));
    return tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
}

QSize SizeOf(XProbe& probe, xcb_window_t window) {
    pm::xcb::Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(probe.c, xcb_get_geometry(probe.c, window), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

// The program's icon window now, which it prints when asked. Qt makes a
// new one for every tray it docks into.
xcb_window_t IconWindowOf(TrayClientProcess& client) {
    xcb_window_t found = XCB_WINDOW_NONE;
    WaitUntil(
        [&] {
            const std::size_t before = client.lines().size();
            client.send("window");
            RunEventsFor(100ms);
            const std::vector<std::string>& lines = client.lines();
            for (std::size_t k = before; k < lines.size(); ++k) {
                if (lines[k].rfind("window ", 0) == 0) found = xcb_window_t(std::stoul(lines[k].substr(7)));
            }
            return found != XCB_WINDOW_NONE;
        },
        5s);
    return found;
}

// What a tray program does to dock a window: SYSTEM_TRAY_REQUEST_DOCK to
// the selection's owner.
void RequestDock(XProbe& probe, xcb_window_t icon) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = SelectionOwner(probe);
    message.type = probe.atom("_NET_SYSTEM_TRAY_OPCODE");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 0;
    message.data.data32[2] = icon;
    xcb_send_event(probe.c, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    probe.sync();
}

// A bus with no watcher on it, so the program speaks XEmbed.
class XEmbedTrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PENNANT_REQUIRE_X11();
        PENNANT_REQUIRE_SERVICE(bus.unavailable().empty(), bus.unavailable());
        ASSERT_EQ(SelectionOwner(probe), XCB_WINDOW_NONE) << "another tray holds the screen's selection";
        server = pm::xcb::XServer::On(pm::xcb::QtConnection());
        ASSERT_TRUE(server);
        xembed = std::make_unique<pm::x11::XEmbedTray>(server.get());
        tray = std::make_unique<pm::tray::QtTray>(std::vector<pm::tray::TrayIconSource*>{xembed.get()});
        bar = std::make_unique<TestBar>(probe, pm::Services{}, 24);
    }
    void TearDown() override {
        if (tray) tray->hide();
        bar.reset();
        tray.reset();
        xembed.reset();
    }
    void showTray() { tray->show(bar->frame()); }
    std::vector<QWidget*> iconSlots() const {
        std::vector<QWidget*> shown;
        if (!tray->area() || !tray->area()->isVisible()) return shown;
        for (QWidget* child : tray->area()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) shown.push_back(child);
        }
        return shown;
    }
    QWidget* clock() const {
        auto* frame = dynamic_cast<pm::qt::BarFrame*>(pm::qt::QtWindowService::wired()->widgetOf(bar->frame()));
        if (!frame) return nullptr;
        for (auto* button : frame->menuBar()->findChildren<QToolButton*>()) {
            if (button->defaultAction() && button->defaultAction() == frame->menuBar()->cornerAction) return button;
        }
        return nullptr;
    }

    XProbe probe;
    PrivateBus bus;
    std::unique_ptr<pm::xcb::XServer> server;
    std::unique_ptr<pm::x11::XEmbedTray> xembed;
    std::unique_ptr<pm::tray::QtTray> tray;
    std::unique_ptr<TestBar> bar;
};

TEST_F(XEmbedTrayTest, IconIsEmbeddedLeftOfTheClockAtTheBarsHeightAndTakesClicks) {
    showTray();
    ASSERT_TRUE(WaitUntil([&] { return xembed->ownsSelection(); }));
    const xcb_window_t manager = SelectionOwner(probe);
    ASSERT_NE(manager, XCB_WINDOW_NONE);
    EXPECT_EQ(probe.longs(manager, probe.atom("_NET_SYSTEM_TRAY_ORIENTATION")), std::vector<std::uint32_t>{0});
    const std::vector<std::uint32_t> visual = probe.longs(manager, probe.atom("_NET_SYSTEM_TRAY_VISUAL"));
    ASSERT_EQ(visual.size(), 1u);
    bool argb = false;
    for (auto depths = xcb_screen_allowed_depths_iterator(probe.ewmh.screens[0]); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == visual[0]) argb = depths.data->depth == 32;
        }
    }
    EXPECT_TRUE(argb) << "the advertised visual has an alpha channel";

    TrayClientProcess client({QtTrayClientPath(), "red"}, bus.address());
    ASSERT_TRUE(WaitUntil([&] { return iconSlots().size() == 1; })) << "the program did not dock";
    QWidget* slot = iconSlots().front();
    const xcb_window_t icon = IconWindowOf(client);
    ASSERT_NE(icon, XCB_WINDOW_NONE);
    // In a window of the bar's, over the slot.
    EXPECT_TRUE(WaitUntil([&] { return ParentOf(probe, ParentOf(probe, icon)) == bar->window(); }));
    EXPECT_TRUE(WaitUntil([&] { return SizeOf(probe, icon) == QSize(bar->height(), bar->height()); }))
        << SizeOf(probe, icon).width() << "x" << SizeOf(probe, icon).height();
    const QRect place(slot->mapToGlobal(QPoint(0, 0)), slot->size());
    EXPECT_TRUE(WaitUntil([&] {
        return slot->mapToGlobal(QPoint(slot->width(), 0)).x() == clock()->mapToGlobal(QPoint(0, 0)).x();
    })) << "the icon does not end where the clock begins";
    EXPECT_TRUE(WaitUntil([&] { return probe.mapped(icon); }));
    // The program's own red square is what the screen shows there.
    EXPECT_TRUE(WaitUntil([&] {
        pm::xcb::Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            probe.c,
            xcb_get_image(probe.c, XCB_IMAGE_FORMAT_Z_PIXMAP, probe.root(), std::int16_t(place.center().x()),
                          std::int16_t(place.center().y()), 1, 1, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4) return false;
        const std::uint8_t* bgr = xcb_get_image_data(image.get());
        return bgr[2] > 200 && bgr[1] < 60 && bgr[0] < 60;
    }));

    probe.movePointer(place.center().x(), place.center().y());
    RunEventsFor(50ms);
    probe.button(1, true);
    probe.button(1, false);
    EXPECT_TRUE(client.waitForLine("activated Trigger"));

    // A program that ends loses its slot.
    client.signal(SIGKILL);
    EXPECT_TRUE(WaitUntil([&] { return iconSlots().empty(); }));
}

TEST_F(XEmbedTrayTest, ATrayAlreadyOwningTheSelectionKeepsItUntilItGoes) {
    const xcb_window_t other = xcb_generate_id(probe.c);
    xcb_create_window(probe.c, XCB_COPY_FROM_PARENT, other, probe.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(probe.c, other, probe.atom("_NET_SYSTEM_TRAY_S0"), XCB_CURRENT_TIME);
    probe.sync();
    showTray();
    RunEventsFor(300ms);
    EXPECT_FALSE(xembed->ownsSelection());
    EXPECT_EQ(SelectionOwner(probe), other);

    TrayClientProcess client({QtTrayClientPath(), "red"}, bus.address());
    RunEventsFor(500ms);
    EXPECT_TRUE(iconSlots().empty()) << "the icon is the other tray's";

    // The other tray goes: the bar takes the selection and the icon comes.
    xcb_destroy_window(probe.c, other);
    probe.sync();
    EXPECT_TRUE(WaitUntil([&] { return xembed->ownsSelection(); }));
    EXPECT_TRUE(WaitUntil([&] { return iconSlots().size() == 1; }));
}

// The real bar: after SIGTERM the programs are alive, their icon windows
// are on the root (Qt's own program makes a new one for the next tray), and
// they dock into the bar started next.
TEST_F(XEmbedTrayTest, AfterTheBarEndsTheProgramsLiveAndDockIntoTheNextBar) {
    bar.reset();
    TempFolder config;
    PrivateBus barBus;  // the bar's own session bus; the program's has no watcher
    PENNANT_REQUIRE_SERVICE(barBus.unavailable().empty(), barBus.unavailable());
    const std::vector<std::string> environment = {"DBUS_SESSION_BUS_ADDRESS=" + barBus.address()};
    auto first = std::make_unique<RunningBar>(config.path(), environment);
    ASSERT_TRUE(WaitUntil([&] { return SelectionOwner(probe) != XCB_WINDOW_NONE; }, 20s)) << "the bar took no tray";

    TrayClientProcess client({QtTrayClientPath(), "red"}, bus.address());
    const xcb_window_t qtIcon = IconWindowOf(client);
    ASSERT_NE(qtIcon, XCB_WINDOW_NONE);
    ASSERT_TRUE(WaitUntil([&] { return ParentOf(probe, qtIcon) != probe.root(); })) << "not docked into the bar";
    // A plain X client's icon window, which waits for no tray of its own.
    const xcb_window_t plainIcon = xcb_generate_id(probe.c);
    const std::uint32_t white[] = {probe.ewmh.screens[0]->white_pixel};
    xcb_create_window(probe.c, XCB_COPY_FROM_PARENT, plainIcon, probe.root(), 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, white);
    RequestDock(probe, plainIcon);
    ASSERT_TRUE(WaitUntil([&] { return ParentOf(probe, plainIcon) != probe.root(); }));

    kill(first->pid(), SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return first->ended(); }, 20s));
    EXPECT_FALSE(client.waitEnded(500ms)) << "the program ended with the bar";
    EXPECT_EQ(ParentOf(probe, plainIcon), probe.root()) << "the icon window was not given back to the root";
    EXPECT_FALSE(probe.mapped(plainIcon));
    EXPECT_EQ(SelectionOwner(probe), XCB_WINDOW_NONE);

    RunningBar second(config.path(), environment);
    ASSERT_TRUE(WaitUntil([&] { return SelectionOwner(probe) != XCB_WINDOW_NONE; }, 20s));
    EXPECT_TRUE(WaitUntil(
        [&] {
            const xcb_window_t now = IconWindowOf(client);
            return now != XCB_WINDOW_NONE && ParentOf(probe, now) != probe.root();
        },
        20s))
        << "the program did not dock into the next bar";
    RequestDock(probe, plainIcon);
    EXPECT_TRUE(WaitUntil([&] { return ParentOf(probe, plainIcon) != probe.root(); }));
    kill(second.pid(), SIGTERM);
    EXPECT_TRUE(WaitUntil([&] { return second.ended(); }, 20s));
    xcb_destroy_window(probe.c, plainIcon);
    probe.sync();
}

}  // namespace
}  // namespace pennant::test
