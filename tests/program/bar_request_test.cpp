// `pennant --popup`, `--menu N` and `--scheduler` as a desktop's key binding
// runs them: a second invocation on the same session bus hands the request
// to the running bar and ends at once, and the bar opens the menu at the
// pointer, as the mouse action does, or the Item Scheduler. Without a
// running bar the invocation says so and ends non-zero.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <filesystem>

#include "bar_process.h"
#include "pm/xcb/reply.h"
#include "private_display.h"
#include "support/private_bus.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One user menu of two items.
void WriteOneMenu(const std::string& folder) {
    Program program;
    Settings& settings = program.settings;
    settings.menuCount = 1;
    settings.menus[0].name = "Tools";
    settings.menus[0].itemCount = 2;
    for (int i = 0; i < 2; ++i) {
        settings.menus[0].items[i] = std::make_unique<MenuItem>();
        settings.menus[0].items[i]->name = i == 0 ? "First" : "Second";
        settings.menus[0].items[i]->program = "/bin/true";
        settings.menus[0].items[i]->flags = ITEM_PM;
    }
    WriteConfigurationFile(folder, program);
}

// The pop-up menus shown on the screen: mapped windows the window manager
// leaves alone (override-redirect), as menus are.
std::vector<XRect> ShownPopups(XProbe& probe) {
    std::vector<XRect> found;
    pm::xcb::Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(probe.c, xcb_query_tree(probe.c, probe.root()), nullptr));
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t w = children[i];
        pm::xcb::Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(probe.c, xcb_get_window_attributes(probe.c, w), nullptr));
        if (attributes && attributes->override_redirect && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            found.push_back(probe.rootRect(w));
    }
    return found;
}

class BarRequestTest : public ::testing::Test {
  protected:
    PrivateDisplay display;
    PrivateBus bus;
    TempFolder home;

    std::map<std::string, std::string> environment() const {
        return {{"DISPLAY", display.name()}, {"DBUS_SESSION_BUS_ADDRESS", bus.address()}};
    }
    // A second invocation with `arguments`: its exit code once it has ended.
    std::optional<int> request(const std::vector<std::string>& arguments, std::string* stderrText = nullptr) {
        TempFolder own;
        std::map<std::string, std::string> env = environment();
        env["XDG_CONFIG_HOME"] = home.path();
        BarProcess second(own.path(), env, arguments);
        const std::optional<int> code = second.waitEnded(10s);
        if (stderrText) *stderrText = second.stderrText();
        return code;
    }
    bool barOnTheBus() {
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "probe");
        const bool registered = connection.interface() &&
                                connection.interface()->isServiceRegistered(QStringLiteral("org.pennant.Pennant"));
        QDBusConnection::disconnectFromBus("probe");
        return registered;
    }
};

TEST_F(BarRequestTest, ASecondInvocationOpensThePopupMenuAUserMenuAndTheSchedulerAtThePointer) {
    PENNANT_REQUIRE_SERVICE(display.unavailable().empty(), display.unavailable());
    PENNANT_REQUIRE_SERVICE(bus.unavailable().empty(), bus.unavailable());
    display.startWindowManager();
    WriteOneMenu(home / "pennant");
    XProbe probe(display.name());
    BarProcess bar(home.path(), environment(), {});
    ASSERT_TRUE(WaitUntil([&] { return barOnTheBus(); }, 20s)) << bar.stderrText();

    struct Case {
        std::vector<std::string> arguments;
        int x, y;
    } cases[] = {{{"--popup"}, 300, 200}, {{"--menu", "1"}, 500, 400}};
    std::vector<int> heights;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        probe.movePointer(c.x, c.y);
        std::string said;

        EXPECT_EQ(request(c.arguments, &said), 0) << said;

        const auto atPointer = [&] {
            for (const XRect& shown : ShownPopups(probe))
                if (std::abs(shown.x - c.x) <= 2 && std::abs(shown.y - c.y) <= 2) return shown;
            return XRect{};
        };
        XRect popup;
        ASSERT_TRUE(WaitUntil([&] { return (popup = atPointer()).height > 0; })) << "no menu at the pointer";
        heights.push_back(popup.height);
        // A click elsewhere closes it, as a person would (once the menu has
        // the pointer: clicked again if the first came before that).
        bool closed = false;
        for (int click = 0; click < 10 && !closed; ++click) {
            probe.movePointer(5, 700);
            probe.button(1, true);
            probe.button(1, false);
            closed = WaitUntil([&] { return atPointer().height == 0; }, 500ms);
        }
        ASSERT_TRUE(closed) << "the menu stays open";
    }
    // The pop-up holds the product menu, the Task List, the user menu and
    // the clock; the user menu alone its two items.
    EXPECT_LT(heights[1], heights[0]);

    const auto schedulers = [&] {
        int shown = 0;
        for (const xcb_window_t w : probe.clientList()) shown += probe.name(w) == "Item Scheduler...";
        return shown;
    };
    EXPECT_EQ(request({"--scheduler"}), 0);
    EXPECT_TRUE(WaitUntil([&] { return schedulers() == 1; })) << "no Item Scheduler";
    // Pressed again while it is open: the one calendar stays the only one,
    // as two would act on the reminders at once.
    EXPECT_EQ(request({"--scheduler"}), 0);
    RunEventsFor(1s);
    EXPECT_EQ(schedulers(), 1);
    bar.signal(SIGTERM);
    bar.signal(SIGTERM);  // the scheduler holds the first close
    EXPECT_TRUE(bar.waitEnded(10s).has_value());
}

TEST_F(BarRequestTest, WithoutARunningBarTheInvocationSaysSoAndTouchesNothing) {
    PENNANT_REQUIRE_SERVICE(bus.unavailable().empty(), bus.unavailable());
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--popup"}, {"--menu", "7"}, {"--scheduler"}}) {
        SCOPED_TRACE(arguments.front());
        std::string said;

        const std::optional<int> code = request(arguments, &said);

        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(*code, 1);
        EXPECT_TRUE(Contains(said, "no bar is running")) << said;
        EXPECT_FALSE(std::filesystem::exists(home / "pennant"));
    }
}

TEST_F(BarRequestTest, AMenuNumberOutsideOneToSevenIsRefusedBeforeAnythingIsSent) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--menu"},
                                                      {"--menu", "0"},
                                                      {"--menu", "8"},
                                                      {"--menu", "x"},
                                                      {"--menu", "12"},
                                                      {"--popup", "--scheduler"}}) {
        SCOPED_TRACE(arguments.back());
        std::string said;
        EXPECT_EQ(request(arguments, &said), 2) << said;
        EXPECT_TRUE(Contains(said, "Usage")) << said;
    }
}

}  // namespace
}  // namespace pennant::test
