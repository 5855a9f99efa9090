// The tray beside the clock with real tray programs on a private session
// bus: the Qt program's QSystemTrayIcon and a libayatana-appindicator
// program, both speaking StatusNotifierItem to the bar's own watcher. What
// they show is read back from the X server's pixels; clicks are XTEST's.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <memory>

#include "pm/dbus/status_notifier_host.h"
#include "pm/qt/bar_frame.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/qt_window_service.h"
#include "pm/tray/qt_tray.h"
#include "support/private_bus.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11/test_bar.h"
#include "x11/tray_client_process.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// Tests the bar's tray against child programs on a private session bus. The host gathers the
// programs' items from the bus, the tray shows them as widgets beside the clock, and the tests act
// through pointer clicks, commands to the child and signals. Results are read from the visible
// widgets, from screen pixels and from the lines the child prints. The bar runs in the test's own
// process, so waits have to keep Qt's events going.
struct Rgb {
    int r, g, b;
};

// Reads one pixel from the root window, so the result is what stands on the screen, including
// anything that covers the icon.
Rgb PixelAt(XProbe& probe, QPoint at) {
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(probe.c,
                            xcb_get_image(probe.c, XCB_IMAGE_FORMAT_Z_PIXMAP, probe.root(), std::int16_t(at.x()),
                                          std::int16_t(at.y()), 1, 1, ~0u),
                            nullptr);
    // Stays in place when the read fails. It is near none of the colours below, as each has a
    // channel of at least 200.
    Rgb rgb{-1, -1, -1};
    if (image && xcb_get_image_data_length(image) >= 4) {
        const std::uint8_t* p = xcb_get_image_data(image);
        // The bytes are taken as blue, green, red, the layout of a 32-bit little-endian pixel.
        rgb = {p[2], p[1], p[0]};
    }
    std::free(image);
    return rgb;
}

// Allows a difference of up to 23 in each channel: 232 still passes for a red of 255, 231 does
// not.
bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24; }

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 200, 0};
constexpr Rgb kYellow{230, 230, 0};

class TrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PENNANT_REQUIRE_X11();
        PENNANT_REQUIRE_SERVICE(bus.unavailable().empty(), bus.unavailable());
        // Each object is built on the one before: the tray holds a plain pointer to the host, and
        // the bar is wired with the tray. The tray is shown last because it needs the bar's frame.
        host = std::make_unique<pm::dbus::StatusNotifierHost>(QString::fromStdString(bus.address()));
        tray = std::make_unique<pm::tray::QtTray>(std::vector<pm::tray::TrayIconSource*>{host.get()});
        pm::Services services;
        services.tray = tray.get();
        bar = std::make_unique<TestBar>(probe, services, 24);
        tray->show(bar->frame());
        // Programs must not start earlier: without a watcher that has a host, Qt's tray icon would
        // choose XEmbed instead of the bus.
        ASSERT_TRUE(WaitUntil([&] { return host->runsWatcher() && host->watcherHasHost(); }))
            << "the bar's watcher did not come up";
    }
    void TearDown() override {
        // SetUp may have stopped before making the tray, and TearDown runs even then. The rest
        // goes in reverse order of building, so nothing outlives what it points to.
        if (tray) tray->hide();
        bar.reset();
        tray.reset();
        host.reset();
    }

    // Gives the visible icons from left to right, or none while the area is hidden. Tests call it
    // afresh after a change, since an earlier pointer may belong to an icon that has gone.
    std::vector<QWidget*> icons() const {
        std::vector<QWidget*> shown;
        if (!tray->area() || !tray->area()->isVisible()) return shown;
        for (QWidget* child : tray->area()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) shown.push_back(child);
        }
        // Child order is not screen order, so the position decides.
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        return shown;
    }
    bool waitForIcons(std::size_t count) {
        return WaitUntil([&] { return icons().size() == count; });
    }
    QRect screenRect(QWidget* widget) const { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }
    // Finds the clock as the tool button that carries the menu bar's corner action; null if the
    // frame is of another kind or has no such button.
    QWidget* clock() const {
        auto* frame = dynamic_cast<pm::qt::BarFrame*>(pm::qt::QtWindowService::wired()->widgetOf(bar->frame()));
        if (!frame) return nullptr;
        for (auto* button : frame->menuBar()->findChildren<QToolButton*>()) {
            // The first test keeps a button without an action from matching a corner action that
            // is null.
            if (button->defaultAction() && button->defaultAction() == frame->menuBar()->cornerAction) return button;
        }
        return nullptr;
    }
    bool waitForColor(QWidget* icon, Rgb color) {
        // The picture arrives over the bus and is painted later, so the pixel is polled rather
        // than read once.
        return WaitUntil([&] { return Near(PixelAt(probe, screenRect(icon).center()), color); }, 10s);
    }
    void click(QPoint at, int button) {
        probe.movePointer(at.x(), at.y());
        // Lets the widgets see the pointer arrive before the button goes down.
        RunEventsFor(50ms);
        probe.button(button, true);
        probe.button(button, false);
    }
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    QAction* actionNamed(QMenu* menu, const QString& text) const {
        for (QAction* action : menu->actions()) {
            // Removes the mnemonic marks, so "&Hello" matches "Hello"; text() returns a copy, so
            // the action itself keeps its mark.
            if (action->text().remove(QLatin1Char('&')) == text) return action;
        }
        return nullptr;
    }
    void choose(QMenu* menu, const QString& text) {
        QAction* action = actionNamed(menu, text);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(action, nullptr) << text.toStdString();
        const QRect place = menu->actionGeometry(action);
        click(menu->mapToGlobal(place.center()), 1);
    }

    XProbe probe;
    PrivateBus bus;
    std::unique_ptr<pm::dbus::StatusNotifierHost> host;
    std::unique_ptr<pm::tray::QtTray> tray;
    std::unique_ptr<TestBar> bar;
};

TEST_F(TrayTest, NoTrayProgramsTakeNoRoom) {
    // Gives an icon that should not be there time to show up before its absence is checked.
    RunEventsFor(300ms);
    EXPECT_TRUE(icons().empty());
    ASSERT_NE(clock(), nullptr);
    EXPECT_FALSE(tray->area()->isVisible());
}

TEST_F(TrayTest, QtIconStandsLeftOfTheClockAsHighAsTheBarAndTakesClicks) {
    TrayClientProcess client({QtTrayClientPath(), "red"}, bus.address());
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(waitForIcons(1));
    QWidget* icon = icons().front();
    const QRect place = screenRect(icon);
    const QRect clockPlace = screenRect(clock());
    EXPECT_EQ(place.width(), bar->height());
    EXPECT_EQ(place.height(), bar->height());
    // QRect::right() is the last column inside: an icon at 900 that is 24 wide ends at 923, so the
    // clock must start at 924, with no gap or overlap.
    EXPECT_EQ(place.right() + 1, clockPlace.left());
    EXPECT_EQ(place.top(), probe.rootRect(bar->window()).y);
    ASSERT_TRUE(waitForColor(icon, kRed)) << "the program's picture is not on the screen";
    EXPECT_EQ(icon->toolTip(), QStringLiteral("Qt tray client"));

    click(place.center(), 1);
    EXPECT_TRUE(client.waitForLine("activated Trigger"));
    click(place.center(), 2);
    EXPECT_TRUE(client.waitForLine("activated MiddleClick"));

    // Its menu, chosen from like a person would.
    click(place.center(), 3);
    // The menu's contents come from the other process, so it opens some time after the click.
    ASSERT_TRUE(WaitUntil([&] { return openMenu() && openMenu()->isVisible(); }));
    QMenu* menu = openMenu();
    EXPECT_NE(actionNamed(menu, "More"), nullptr);
    ASSERT_NE(actionNamed(menu, "More"), nullptr);
    EXPECT_NE(actionNamed(menu, "More")->menu(), nullptr);
    ASSERT_NE(actionNamed(menu, "Check"), nullptr);
    EXPECT_TRUE(actionNamed(menu, "Check")->isCheckable());
    choose(menu, "Hello");
    EXPECT_TRUE(client.waitForLine("menu Hello"));

    // A new picture follows NewIcon.
    client.send("color blue");
    EXPECT_TRUE(waitForColor(icons().front(), kBlue));

    // A program that ends loses its icon, and the clock has the room again.
    client.signal(SIGKILL);
    EXPECT_TRUE(waitForIcons(0));
    EXPECT_FALSE(tray->area()->isVisible());
}

TEST_F(TrayTest, AyatanaIconFollowsItsStatusAndItsMenuReachesTheProgram) {
    TempFolder theme;
    // The temporary folder is handed to the program as its icon theme folder, so the green picture
    // can only be found if the bar looks where the program says.
    TrayClientProcess client({"/usr/bin/python3", AyatanaTrayClientPath(), theme.path()}, bus.address());
    ASSERT_TRUE(client.waitForLine("shown", 20s)) << "the appindicator program did not start";
    ASSERT_TRUE(waitForIcons(1));
    EXPECT_TRUE(waitForColor(icons().front(), kGreen)) << "the icon from the program's own theme folder";

    client.send("attention");
    EXPECT_TRUE(waitForColor(icons().front(), kYellow));
    // A passive item loses its icon although its program runs on; "active" must bring it back
    // without a new registration.
    client.send("passive");
    EXPECT_TRUE(waitForIcons(0));
    client.send("active");
    ASSERT_TRUE(waitForIcons(1));
    EXPECT_TRUE(waitForColor(icons().front(), kGreen));

    const QPoint center = screenRect(icons().front()).center();
    click(center, 3);
    ASSERT_TRUE(WaitUntil([&] { return openMenu() && openMenu()->isVisible(); }));
    QMenu* menu = openMenu();
    ASSERT_NE(actionNamed(menu, "Check"), nullptr);
    EXPECT_TRUE(actionNamed(menu, "Check")->isCheckable());
    EXPECT_FALSE(actionNamed(menu, "Check")->isChecked());
    const QList<QAction*> entries = menu->actions();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](QAction* action) { return action->isSeparator(); }));
    // The click is reported to the program, which owns the check state; the menu is opened again
    // below to see the state it sends back.
    choose(menu, "Check");
    EXPECT_TRUE(client.waitForLine("menu Check on"));

    // The submenu, opened and chosen from.
    click(center, 3);
    ASSERT_TRUE(WaitUntil([&] { return openMenu() && openMenu()->isVisible(); }));
    menu = openMenu();
    ASSERT_NE(actionNamed(menu, "Check"), nullptr);
    EXPECT_TRUE(actionNamed(menu, "Check")->isChecked()) << "the new state comes with the next opening";
    QAction* more = actionNamed(menu, "More");
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->menu(), nullptr);
    click(menu->mapToGlobal(menu->actionGeometry(more).center()), 1);
    ASSERT_TRUE(WaitUntil([&] { return more->menu()->isVisible(); }));
    // The submenu is a popup of its own, so its entry is located by that menu's geometry, not its
    // parent's.
    choose(more->menu(), "Deep");
    EXPECT_TRUE(client.waitForLine("menu Deep"));

    // Middle click: the item's secondary target; the wheel: Scroll.
    click(center, 2);
    EXPECT_TRUE(client.waitForLine("menu Hello"));
    probe.movePointer(center.x(), center.y());
    // In X the wheel is a button: 4 is one step up.
    probe.button(4, true);
    probe.button(4, false);
    EXPECT_TRUE(WaitUntil([&] {
        // Searches for a prefix instead of using waitForLine, which needs the whole line, because
        // the words after "scroll " are not fixed here.
        return std::any_of(client.lines().begin(), client.lines().end(),
                           [](const std::string& line) { return line.rfind("scroll ", 0) == 0; });
    }));

    client.send("quit");
    EXPECT_TRUE(client.waitEnded());
    EXPECT_TRUE(waitForIcons(0));
}

TEST_F(TrayTest, IconsStandInTheOrderTheirProgramsCame) {
    TrayClientProcess first({QtTrayClientPath(), "red"}, bus.address());
    // Waiting for the first icon before starting the second program settles which one came first.
    ASSERT_TRUE(waitForIcons(1));
    TrayClientProcess second({QtTrayClientPath(), "blue"}, bus.address());
    ASSERT_TRUE(waitForIcons(2));
    EXPECT_TRUE(waitForColor(icons()[0], kRed));
    EXPECT_TRUE(waitForColor(icons()[1], kBlue));
    // The newest icon stands next to the clock and pushes earlier ones further left.
    EXPECT_EQ(screenRect(icons()[1]).right() + 1, screenRect(clock()).left());
}

// Another program already running the watcher keeps it; the bar hosts its
// items all the same, and runs the watcher itself once that program goes.
TEST_F(TrayTest, AnotherWatcherIsFollowedAndReplacedWhenItGoes) {
    // A bus name has one owner at a time, so the bar's host must let go of the watcher's name
    // before the other can take it.
    tray->hide();
    auto other = std::make_unique<pm::dbus::StatusNotifierHost>(QString::fromStdString(bus.address()));
    other->start();
    ASSERT_TRUE(WaitUntil([&] { return other->runsWatcher(); }));
    tray->show(bar->frame());
    // Leaves the bar's host time to try for the name, so that the check below would catch it
    // taking over.
    RunEventsFor(300ms);
    EXPECT_FALSE(host->runsWatcher());

    TrayClientProcess client({QtTrayClientPath(), "red"}, bus.address());
    ASSERT_TRUE(waitForIcons(1)) << "an item of the other watcher's list";
    EXPECT_TRUE(waitForColor(icons().front(), kRed));

    // Destroying the other host gives up the name while the tray program keeps running.
    other.reset();
    EXPECT_TRUE(WaitUntil([&] { return host->runsWatcher(); })) << "the bar did not take the watcher's name";
    // The program registers again with the new watcher.
    ASSERT_TRUE(WaitUntil([&] { return host->watcherHasHost() && icons().size() == 1; }));
    EXPECT_TRUE(waitForColor(icons().front(), kRed));
}

// A program that stops answering holds nothing up: its calls time out and
// the bar goes on taking clicks and other programs' icons.
TEST_F(TrayTest, AHungProgramFreezesNothing) {
    TrayClientProcess hung({QtTrayClientPath(), "red"}, bus.address());
    ASSERT_TRUE(waitForIcons(1));
    // A stopped process keeps its bus connection, so its icon stays while calls to it go
    // unanswered.
    hung.signal(SIGSTOP);
    const QPoint center = screenRect(icons().front()).center();
    // Both clicks lead to calls that the program cannot answer; were the bar to wait for a reply,
    // the next icon would not appear in time.
    click(center, 3);
    click(center, 1);
    TrayClientProcess other({QtTrayClientPath(), "blue"}, bus.address());
    // Two icons are expected because the hung program's own still counts.
    EXPECT_TRUE(waitForIcons(2)) << "the bar stopped taking icons behind the hung program";
    hung.signal(SIGCONT);
}

}  // namespace
}  // namespace pennant::test
