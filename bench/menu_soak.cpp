// Soak: a bar that runs for months opens its menus millions of times, so
// memory must stay flat. Opens the Task List 10,000 times with 20 windows
// listed, the product menu and a user menu 10,000 times each (a click on the
// bar entry: the pull-down pops up, WM_INITMENU fills it, it closes), then
// the pop-up copy of the menu with its Task List, printing resident memory,
// the heap in use and the count of widgets every 1,000 openings.
//   build/bench/bench_menu_soak [openings]
// With DISPLAY set (an X server with a window manager, such as the one
// scripts/desktop-services.sh starts) the bar runs on xcb with the real
// switch list, and 20 xmessage windows are the tasks; without, it runs
// offscreen with 20 scripted tasks.
// Flat within noise is the goal; a steady rise per 1,000 is a leak of menus,
// actions or strings that something still references.
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "pm/posix/instance_lock_file.h"
#include "pm/posix/posix_files.h"
#include "pm/qt/qt_backends.h"
#include "pm/qt/session_end_notices.h"
#include "pm/services.h"
#include "pm/shutdown.h"
#include "pm/switch_list.h"
#include "pm/window.h"
#include "pm/x11/x11_backends.h"
#include "shell/program.h"
#include "shell/save_configuration.h"
#include "shell/start_up.h"
#include "state/configuration.h"
#include "support/fake_clock_services.h"
#include "support/fake_desktop_background.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

extern char** environ;

namespace pennant {
namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

class NullShutdown : public pm::ShutdownService {
  public:
    bool shutdownSystem() override { return true; }
};

// Clicks bar entry `id` open, as a person does, and closes its pull-down
// with Esc.
void OpenOnce(Program& state, USHORT id, pm::qt::QtBackends& qt) {
    auto* bar = qobject_cast<QMenuBar*>(qt.windows.widgetOf(state.bar.windows.menu));
    const auto item = WinQueryMenuItem(state.bar.windows.menu, id, 1);
    auto* pulldown = qobject_cast<QMenu*>(qt.windows.widgetOf(item->hwndSubMenu));
    const QPoint at = bar->actionGeometry(pulldown->menuAction()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QApplication::sendEvent(bar, &release);
    QCoreApplication::processEvents();
    pulldown->hide();
    QCoreApplication::processEvents();
}

// The pop-up copy of the menu, as the hook asks for it, with its Task List
// opened and everything closed again.
void OpenPopupOnce(Program& state, USHORT, pm::qt::QtBackends& qt) {
    WinSendMsg(state.bar.windows.client, WM_COMMAND, MPFROMSHORT(9999), MPFROM2SHORT(CMDSRC_OTHER, 0));
    QCoreApplication::processEvents();
    const auto item = WinQueryMenuItem(state.shell.popupMenu, 30, 1);
    auto* tasks = qobject_cast<QMenu*>(qt.windows.widgetOf(item->hwndSubMenu));
    tasks->popup(QPoint(40, 40));
    QCoreApplication::processEvents();
    for (int open = 0; open < 4 && QApplication::activePopupWidget(); ++open) QApplication::activePopupWidget()->hide();
    QCoreApplication::processEvents();
}

using Opening = void (*)(Program&, USHORT, pm::qt::QtBackends&);

void Soak(const char* what, int openings, Program& state, USHORT id, pm::qt::QtBackends& qt, Opening open = OpenOnce) {
    std::printf("%s\n%8s %10s %14s %8s\n", what, "openings", "RSS KiB", "heap in use B", "widgets");
    for (int k = 1; k <= openings; ++k) {
        open(state, id, qt);
        // What the event loop does between two openings.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (k % 1000 == 0)
            std::printf("%8d %10ld %14zu %8d\n", k, ResidentKiB(), mallinfo2().uordblks,
                        int(QApplication::allWidgets().size()));
        std::fflush(stdout);
    }
}

std::vector<pid_t> OpenTwentyWindows(pm::SwitchListService& switchList) {
    std::vector<pid_t> pids;
    for (int w = 0; w < 20; ++w) {
        const std::string title = "Window " + std::to_string(w) + " - an editor";
        std::vector<std::string> words = {"xmessage", "-title", title, title};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xmessage", nullptr, nullptr, argv.data(), environ) == 0) pids.push_back(pid);
    }
    for (int wait = 0; wait < 100 && switchList.querySwitchList().size() < 20; ++wait) usleep(100000);
    std::printf("tasks listed: %zu\n", switchList.querySwitchList().size());
    return pids;
}

// The offscreen platform says at every pop-up that it cannot grab or raise.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace
}  // namespace pennant

int main(int argc, char** argv) {
    using namespace pennant;
    const char* display = std::getenv("DISPLAY");
    const bool onX11 = display && *display;
    setenv("QT_QPA_PLATFORM", onX11 ? "xcb" : "offscreen", 1);
    const int openings = argc > 1 ? std::atoi(argv[1]) : 10000;
    test::TempFolder home;
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    QApplication app(argc, argv);
    qInstallMessageHandler(QuietPlatformNotes);

    pm::Services wired;
    const auto qt = pm::qt::InstallQtBackends(wired);
    test::FakeMessageBox boxes;
    test::FakeHook hook;
    test::ScriptedSwitchList tasks;
    for (int w = 0; w < 20; ++w) tasks.addWindow(0x1000000 + w, "Window " + std::to_string(w) + " - an editor");
    NullShutdown shutdown;
    pm::FlockInstanceLock lock;
    pm::qt::SessionEndNotices sessionEnd;
    pm::PosixFileService files;
    test::FakeMinuteTimer minuteTimer;
    test::FakeSessions sessions;
    test::FakeObjects objects;
    test::FakeSound sound;
    test::FakeFileDialog fileDialog;
    test::FakeDesktopBackground background;
    wired.messageBox = &boxes;
    wired.hook = &hook;
    wired.switchList = &tasks;
    wired.shutdown = &shutdown;
    wired.instanceLock = &lock;
    wired.sessionEnd = &sessionEnd;
    wired.files = &files;
    wired.minuteTimer = &minuteTimer;
    wired.sessions = &sessions;
    wired.objects = &objects;
    wired.sound = &sound;
    wired.fileDialog = &fileDialog;
    wired.desktopBackground = &background;
    std::unique_ptr<pm::x11::X11Backends> x11;
    std::vector<pid_t> windows;
    if (onX11) {
        x11 = pm::x11::InstallX11Backends(wired);
        windows = OpenTwentyWindows(*wired.switchList);
    }
    pm::ScopedServices scoped(wired);

    Program state;
    if (!StartUp(state, {home / "bin/pennant"})) return 1;
    state.settings.menuCount = 0;
    // A user menu of a dozen items, as a configuration brings it.
    Program configured;
    configured.settings.menuCount = 1;
    configured.settings.menus[0].name = "Tools";
    for (int i = 0; i < 12; ++i) {
        configured.settings.menus[0].items[i] = std::make_unique<MenuItem>();
        configured.settings.menus[0].items[i]->name = "Item " + std::to_string(i);
        configured.settings.menus[0].items[i]->program = "/bin/true";
        configured.settings.menus[0].items[i]->flags = ITEM_PM;
    }
    configured.settings.menus[0].itemCount = 12;
    SaveConfiguration(configured.settings, configured.bar.windows);
    ShutDown(state);
    Program loaded;
    if (!StartUp(loaded, {home / "bin/pennant"})) return 1;

    // The font and colours a configuration brings.
    WinSetPresParam(loaded.bar.windows.menu, PP_FONTNAMESIZE, "10.Helv");
    WinSetPresParam(loaded.bar.windows.menu, PP_MENUBACKGROUNDCOLOR, std::string{'\x40', '\x30', '\x20', '\0'});
    WinSetPresParam(loaded.bar.windows.menu, PP_MENUFOREGROUNDCOLOR, std::string{'\xF0', '\xF0', '\xF0', '\0'});
    OpenOnce(loaded, 30, *qt);
    std::printf("task items: %d\n",
                int(WinQueryMenuItemCount(WinQueryMenuItem(loaded.bar.windows.menu, 30, 1)->hwndSubMenu)));
    std::printf("start: %ld KiB\n", ResidentKiB());
    Soak("Task List, 20 windows", openings, loaded, 30, *qt);
    Soak("product menu", openings, loaded, 10, *qt);
    Soak("user menu 1", openings, loaded, 100, *qt);
    Soak("pop-up copy with its Task List", openings, loaded, 30, *qt, OpenPopupOnce);
    ShutDown(loaded);
    for (const pid_t pid : windows) kill(pid, SIGTERM);
    while (wait(nullptr) > 0) {
    }
    return 0;
}
