// The whole road of a new user under Xvfb and openbox: a menu and an item
// made in the editor's dialogs, saved, the bar started again, the menu
// opened and the item chosen with the mouse, and the program really run.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>

#include "editor/edit_item_data_dialog.h"
#include "editor/edit_menus_dialog.h"
#include "pm/posix/executable_header.h"
#include "pm/posix/instance_lock_file.h"
#include "pm/posix/posix_files.h"
#include "pm/posix/posix_object_service.h"
#include "pm/posix/posix_session_service.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/qt_backends.h"
#include "pm/qt/qt_window_service.h"
#include "pm/qt/session_end_notices.h"
#include "pm/x11/x11_backends.h"
#include "pm/x11/x11_switch_list.h"
#include "pm/xcb/reply.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "support/dialog_driver.h"
#include "support/fake_clock_services.h"
#include "support/fake_platform.h"
#include "support/menu_editor_steps.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

namespace fs = std::filesystem;

class EditorEndToEnd : public ::testing::Test {
  protected:
    EditorEndToEnd() {
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        setenv("PENNANT_RECORD_DIR", records.c_str(), 1);
        fs::create_directories(records);
        fs::create_directories(bin);
        fs::copy_file(PENNANT_SOURCE_DIR "/tests/launch/helpers/record_launch.sh", recorder);
        fs::permissions(recorder, fs::perms::owner_all);

        pm::Services wired;
        qt_ = pm::qt::InstallQtBackends(wired);
        wired.messageBox = &boxes;
        wired.hook = &hook;
        wired.switchList = switchList.get();
        wired.sessions = &sessions;
        wired.objects = &objects;
        wired.files = &files;
        wired.instanceLock = &instanceLock;
        wired.sessionEnd = &sessionEnd;
        wired.minuteTimer = &minuteTimer;
        wired.sound = &sound;
        wired.fileDialog = &fileDialog;
        wired.appTypes = &appTypes;
        scoped_ = std::make_unique<pm::ScopedServices>(wired);
    }
    ~EditorEndToEnd() override {
        scoped_.reset();
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("PENNANT_RECORD_DIR");
    }

    void start() {
        state = std::make_unique<Program>();
        ASSERT_TRUE(StartUp(*state, {home / "prefix/bin/pennant"}));
        state->launch.taskWaitMilliseconds = 200;
    }
    MRESULT command(USHORT id) {
        return WinSendMsg(state->bar.windows.client, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, 1));
    }
    // A click with the first button at `at` on the widget.
    void click(QWidget* widget, QPoint at) {
        const QPoint global = widget->mapToGlobal(at);
        probe.movePointer(global.x(), global.y());
        probe.button(1, true);
        probe.button(1, false);
    }
    static pm::qt::PmMenuAction* ActionWithId(QWidget* menu, USHORT id) {
        for (QAction* action : menu->actions()) {
            auto* item = dynamic_cast<pm::qt::PmMenuAction*>(action);
            if (item && item->id == id) return item;
        }
        return nullptr;
    }

    XProbe probe;
    TempFolder home;
    const std::string records = home / "records";
    const std::string bin = home / "bin";
    const std::string recorder = home / "bin/recorder";

    FakeMessageBox boxes;
    FakeHook hook;
    pm::xcb::QtDisplay display;
    std::unique_ptr<pm::SwitchListService> switchList = pm::x11::OpenSwitchList(display);
    pm::posix::ProgramStarter starter;
    pm::posix::PosixSessionService sessions{starter};
    pm::posix::PosixObjectService objects{starter};
    pm::PosixFileService files;
    pm::FlockInstanceLock instanceLock;
    pm::qt::SessionEndNotices sessionEnd;
    FakeMinuteTimer minuteTimer;
    FakeSound sound;
    FakeFileDialog fileDialog;
    pm::posix::PosixAppTypeService appTypes;
    DialogDriver driver;
    std::unique_ptr<Program> state;

  private:
    std::unique_ptr<pm::qt::QtBackends> qt_;
    std::unique_ptr<pm::ScopedServices> scoped_;
};

// What the X server shows over `area`, read through the probe's connection,
// another client than the bar's own (32-bit pixels, as Xvfb keeps them).
QImage ShownOnScreen(XProbe& probe, const QRect& area) {
    pm::xcb::Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        probe.c,
        xcb_get_image(probe.c, XCB_IMAGE_FORMAT_Z_PIXMAP, probe.root(), std::int16_t(area.x()), std::int16_t(area.y()),
                      std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < area.width() * area.height() * 4) return {};
    return QImage(xcb_get_image_data(image.get()), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
        .copy();
}

// How much of what the X server shows where `dialog` stands is what the
// dialog paints: the share of a grid of points where the screen and the
// dialog's own rendering agree.
double ShareShownAsPainted(XProbe& probe, QWidget* dialog) {
    // The screen first: rendering the dialog into an image must not touch
    // what is shown.
    const QImage shown = ShownOnScreen(probe, QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size()));
    const QImage painted = dialog->grab().toImage();
    if (shown.isNull() || painted.isNull()) return 0;
    int same = 0, points = 0;
    for (int gx = 1; gx < 12; ++gx) {
        for (int gy = 1; gy < 12; ++gy) {
            const QPoint at(gx * shown.width() / 12, gy * shown.height() / 12);
            const QPoint in(at.x() * painted.width() / shown.width(), at.y() * painted.height() / shown.height());
            same += shown.pixelColor(at) == painted.pixelColor(in) ? 1 : 0;
            ++points;
        }
    }
    return double(same) / points;
}

// A small dialog opened over a larger one of the bar (Add A Menu over Edit
// Pennant Menus) is on the screen as it paints itself, not black.
TEST_F(EditorEndToEnd, ADialogOverAnotherIsPaintedWhenItOpens) {
    PENNANT_REQUIRE_X11();
    // The X11 backends the program wires, the hook among them.
    pm::Services withX11 = pm::services();
    const auto x11 = pm::x11::InstallX11Backends(withX11);
    pm::ScopedServices scoped(withX11);
    start();
    double editorShown = 0, addShown = 0;
    driver.onNextDialog([&](Dialog& menus) {
        menus.wait(700);
        editorShown = ShareShownAsPainted(probe, menus.control(ID_ADD_MENU)->window());
        driver.onNextDialog([&](Dialog& add) {
            add.wait(700);
            addShown = ShareShownAsPainted(probe, add.control(ID_NEW_MENU_NAME)->window());
            add.pressEsc();
        });
        // Clicked through the X server, as a person clicks.
        QWidget* addButton = menus.control(ID_ADD_MENU);
        click(addButton, addButton->rect().center());
        menus.wait(1500);
        menus.press(DID_OK);
    });
    // Opened from the product menu with the mouse, as a person opens it.
    auto* bar = qobject_cast<QMenuBar*>(pm::qt::QtWindowService::wired()->widgetOf(state->bar.windows.menu));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && probe.mapped(xcb_window_t(bar->window()->winId())); }));
    pm::qt::PmMenuAction* product = ActionWithId(bar, 10);
    ASSERT_NE(product, nullptr);
    click(bar, bar->actionGeometry(product).center());
    QMenu* menu = product->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return menu->isVisible() && ActionWithId(menu, 12) != nullptr; }));
    RunEventsFor(std::chrono::milliseconds(200));
    click(menu, menu->actionGeometry(ActionWithId(menu, 12)).center());
    ASSERT_TRUE(WaitUntil([&] { return driver.pending() == 0u; }));
    EXPECT_GT(editorShown, 0.9);
    EXPECT_GT(addShown, 0.9);
    ShutDown(*state);
}

TEST_F(EditorEndToEnd, AMenuMadeInTheDialogsLaunchesItsItemAfterARestart) {
    PENNANT_REQUIRE_X11();
    start();
    fileDialog.chooseNext(recorder);
    MakeMenuWithItem(driver, "~Tools", "~Record", [](Dialog& data) {
        data.press(ID_FIND_FILE);
        data.click(ID_TYPE_PM);  // a script, but one that needs no terminal
        data.type(ID_ITEM_ARGUMENTS, "from-the-bar");
        data.press(DID_OK);
    });
    command(12);
    ASSERT_EQ(driver.pending(), 0u);
    command(17);
    ShutDown(*state);

    start();
    ASSERT_EQ(state->settings.menuCount, 1);
    auto* windows = pm::qt::QtWindowService::wired();
    auto* bar = qobject_cast<QMenuBar*>(windows->widgetOf(state->bar.windows.menu));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && probe.mapped(xcb_window_t(bar->window()->winId())); }));
    pm::qt::PmMenuAction* slot = ActionWithId(bar, 100);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->isVisible());
    EXPECT_EQ(slot->text, "~Tools");

    click(bar, bar->actionGeometry(slot).center());
    QMenu* menu = slot->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return menu->isVisible() && ActionWithId(menu, 101) != nullptr; }));
    RunEventsFor(std::chrono::milliseconds(200));  // the pull-down settles where it opens
    click(menu, menu->actionGeometry(ActionWithId(menu, 101)).center());

    ASSERT_TRUE(WaitUntil([&] { return !fs::is_empty(records); }));
    const std::string record = ReadWholeFile(fs::directory_iterator(records)->path().string());
    EXPECT_NE(record.find("name=recorder\n"), std::string::npos);
    EXPECT_NE(record.find("arg=from-the-bar\n"), std::string::npos);
    EXPECT_NE(record.find("cwd=" + bin + "\n"), std::string::npos);
    EXPECT_TRUE(boxes.shown.size() == 1 && boxes.shown[0].title == "Pennant - Save Menu Configuration");
    ShutDown(*state);
}

// Cyrillic names as long as their fields allow, typed and pasted, are
// shown whole by the bar that starts next; what is pasted beyond the name's
// 23 letters is left out.
TEST_F(EditorEndToEnd, CyrillicNamesTypedAndPastedKeepEveryLetterAfterARestart) {
    PENNANT_REQUIRE_X11();
    const auto letters = [](int from, int count) {
        QString text;
        for (int i = 0; i < count; ++i) text += QChar(0x0410 + from + i);
        return text.toStdString();
    };
    const std::string title = letters(0, 19);
    const std::string typed = letters(0, 12);
    const std::string pasted = letters(12, 11);
    start();
    MakeMenuWithItem(driver, title, typed, [&](Dialog& data) {
        data.paste(ID_ITEM_NAME, pasted + letters(23, 4));
        data.press(DID_OK);
    });
    command(12);
    ASSERT_EQ(driver.pending(), 0u);
    command(17);
    ShutDown(*state);

    start();
    ASSERT_EQ(state->settings.menuCount, 1);
    EXPECT_EQ(state->settings.menus[0].name, title);
    const MenuItem* item = state->settings.itemAt(0, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, typed + pasted);
    auto* bar = qobject_cast<QMenuBar*>(pm::qt::QtWindowService::wired()->widgetOf(state->bar.windows.menu));
    ASSERT_NE(bar, nullptr);
    pm::qt::PmMenuAction* slot = ActionWithId(bar, 100);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->text, title);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && probe.mapped(xcb_window_t(bar->window()->winId())); }));
    click(bar, bar->actionGeometry(slot).center());
    QMenu* menu = slot->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return menu->isVisible() && ActionWithId(menu, 101) != nullptr; }));
    EXPECT_EQ(ActionWithId(menu, 101)->text, typed + pasted);
    menu->close();
    ShutDown(*state);
}

}  // namespace
}  // namespace pennant::test
