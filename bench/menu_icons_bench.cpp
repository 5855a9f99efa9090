// Opening a user menu of 24 desktop-entry items with their icons beside the
// same menu whose entries name no icon: a click on the bar entry, the
// pull-down rebuilt (WM_INITMENU), painted and closed. The entries and a
// hicolor theme (16, 24, 32 and 48 px PNGs) are in private XDG folders; the
// bar reads them through GIO and the real object service. The first opening
// (which loads GIO and looks every icon up) is timed once and printed.
//   build/bench/bench_menu_icons
// Runs offscreen unless DISPLAY is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "pm/gio/gio_desktop_entries.h"
#include "pm/posix/instance_lock_file.h"
#include "pm/posix/posix_applications.h"
#include "pm/posix/posix_files.h"
#include "pm/posix/posix_object_service.h"
#include "pm/posix/spawn.h"
#include "pm/qt/qt_backends.h"
#include "pm/qt/session_end_notices.h"
#include "pm/services.h"
#include "pm/shutdown.h"
#include "pm/window.h"
#include "shell/program.h"
#include "shell/save_configuration.h"
#include "shell/start_up.h"
#include "state/configuration.h"
#include "support/fake_clock_services.h"
#include "support/fake_desktop_background.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

// Used for the icon files per size, the desktop entries and the items per menu, so that every item
// finds its file. It also bounds the hue in WriteDesktop: item 23 gets 23 * 15 = 345, still inside
// the 0 to 359 that fromHsv takes.
constexpr int kItems = 24;

// Reports success without doing anything, so nothing the bar does in a run can turn the machine
// off.
class NullShutdown : public pm::ShutdownService {
  public:
    bool shutdownSystem() override { return true; }
};

// Lays out icons/hicolor and applications under one folder, which main names in both XDG data
// variables. It has to finish before the bar first looks an entry or icon up.
void WriteDesktop(const test::TempFolder& data) {
    const std::string theme = data / "icons/hicolor";
    std::filesystem::create_directories(theme);
    std::string directories;
    std::string groups;
    for (int size : {16, 24, 32, 48}) {
        // The same string, "16x16/apps" for size 16, names the folder, the group and the item in
        // Directories. An icon theme lookup goes by that list, so the three must stay equal.
        const std::string dir = std::to_string(size) + "x" + std::to_string(size) + "/apps";
        directories += (directories.empty() ? "" : ",") + dir;
        groups += "\n[" + dir + "]\nSize=" + std::to_string(size) + "\nType=Fixed\n";
        std::filesystem::create_directories(theme + "/" + dir);
        for (int i = 0; i < kItems; ++i) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(QColor::fromHsv(i * 15, 200, 200));
            image.save(QString::fromStdString(theme + "/" + dir + "/bench-" + std::to_string(i) + ".png"));
        }
    }
    // Written after the loop because both strings are complete only then.
    test::WriteWholeFile(theme + "/index.theme",
                         "[Icon Theme]\nName=Hicolor\nDirectories=" + directories + "\n" + groups);
    std::filesystem::create_directories(data / "applications");
    for (int i = 0; i < kItems; ++i) {
        // Both entries of a pair share these keys and differ in the Icon line alone, so the gap
        // between the two menus comes from the icons.
        const std::string keys =
            "[Desktop Entry]\nType=Application\nExec=true\nName=Program " + std::to_string(i) + "\n";
        test::WriteWholeFile(data / ("applications/iconic-" + std::to_string(i) + ".desktop"),
                             keys + "Icon=bench-" + std::to_string(i) + "\n");
        test::WriteWholeFile(data / ("applications/plain-" + std::to_string(i) + ".desktop"), keys);
    }
}

// The prefix is the menu's title and also the stem of the file names: "iconic" and item 3 give
// "iconic-3.desktop", which must match a name WriteDesktop wrote.
void AddEntryMenu(Program& program, int m, const std::string& prefix) {
    UserMenu& menu = program.settings.menus[m];
    menu.name = prefix;
    for (int i = 0; i < kItems; ++i) {
        menu.items[i] = std::make_unique<MenuItem>();
        menu.items[i]->name = "Program " + std::to_string(i);
        menu.items[i]->program = prefix + "-" + std::to_string(i) + ".desktop";
        menu.items[i]->flags = ITEM_WPS_SETTINGS;
    }
    menu.itemCount = kItems;
}

// The offscreen platform says at every pop-up that it cannot grab or raise.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Only this one warning is dropped. An installed handler replaces Qt's own output, so
    // everything else has to be printed here.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Borrowed pointers for OpenOnce, since a benchmark function gets nothing but its State. main sets
// them after the second StartUp, before the first opening, and keeps both objects alive until the
// runs are over.
struct Bar {
    pm::qt::QtBackends* qt = nullptr;
    Program* program = nullptr;
};
Bar bar;

// Clicks bar entry `id` open as a person does, paints it and closes it.
void OpenOnce(USHORT id) {
    auto* menuBar = qobject_cast<QMenuBar*>(bar.qt->windows.widgetOf(bar.program->bar.windows.menu));
    const auto item = WinQueryMenuItem(bar.program->bar.windows.menu, id, 1);
    auto* pulldown = qobject_cast<QMenu*>(bar.qt->windows.widgetOf(item->hwndSubMenu));
    // The action's rectangle is in menu-bar coordinates. The events below need the point both that
    // way and in screen coordinates, hence mapToGlobal.
    const QPoint at = menuBar->actionGeometry(pulldown->menuAction()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, menuBar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The last button argument is the state after the event: the left button is still held for the
    // press, none for the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, menuBar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once and returns when the widget has handled the event, so that work
    // falls inside the measured time.
    QApplication::sendEvent(menuBar, &press);
    QApplication::sendEvent(menuBar, &release);
    QCoreApplication::processEvents();
    // grab() renders the pull-down into a pixmap, which makes the painting part of the cost even
    // offscreen. DoNotOptimize keeps the unused result.
    benchmark::DoNotOptimize(pulldown->grab());
    // Closed before the next round, because a click on an entry whose menu is already open would
    // close it instead.
    pulldown->hide();
    QCoreApplication::processEvents();
}

void BM_OpenUserMenu(benchmark::State& state) {
    // The argument is the menu's index as main filled it: 0 is "iconic", 1 is "plain".
    const USHORT id = USHORT(MenuCommandId(int(state.range(0))));
    for (auto _ : state) OpenOnce(id);
    state.SetLabel(state.range(0) == 0 ? "24 items with icons" : "24 items, no icons");
}
BENCHMARK(BM_OpenUserMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pennant

int main(int argc, char** argv) {
    using namespace pennant;
    const char* display = std::getenv("DISPLAY");
    // Must be set before QApplication is constructed, which picks its platform then. An empty
    // DISPLAY counts as none.
    setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 1);
    test::TempFolder home;
    test::TempFolder data;
    // All three are replaced before GIO is first used, since GLib remembers these folders. With
    // XDG_DATA_DIRS pointing here too, installed entries and themes stay out of the figures.
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    setenv("XDG_DATA_DIRS", data.path().c_str(), 1);
    QApplication app(argc, argv);
    qInstallMessageHandler(QuietPlatformNotes);
    WriteDesktop(data);

    pm::Services wired;
    // Comes before the assignments below, so where both set a service, the one assigned here in
    // main wins.
    const auto qt = pm::qt::InstallQtBackends(wired);
    test::FakeMessageBox boxes;
    test::FakeHook hook;
    test::ScriptedSwitchList tasks;
    NullShutdown shutdown;
    pm::FlockInstanceLock lock;
    pm::qt::SessionEndNotices sessionEnd;
    pm::PosixFileService files;
    test::FakeMinuteTimer minuteTimer;
    test::FakeSessions sessions;
    pm::posix::ProgramStarter starter;
    pm::posix::PosixObjectService objects(starter);
    pm::gio::GioDesktopEntryService entries;
    pm::posix::PosixApplicationService applications(entries);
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
    wired.desktopEntries = &entries;
    wired.applications = &applications;
    wired.sound = &sound;
    wired.fileDialog = &fileDialog;
    wired.desktopBackground = &background;
    // Declared after the services it makes current, so it is destroyed before them.
    pm::ScopedServices scoped(wired);

    // The first program only writes the configuration: its menus are saved, it shuts down, and the
    // second StartUp reads them back as a user's bar would.
    Program first;
    if (!StartUp(first, {home / "bin/pennant"})) return 1;
    first.settings.menuCount = 2;
    AddEntryMenu(first, 0, "iconic");
    AddEntryMenu(first, 1, "plain");
    SaveConfiguration(first.settings, first.bar.windows);
    ShutDown(first);
    Program loaded;
    if (!StartUp(loaded, {home / "bin/pennant"})) return 1;
    bar = {qt.get(), &loaded};

    // The icon menu goes first, so one-time loading counts towards its figure and not the plain
    // menu's. The benchmarks below then start with both menus already opened once.
    for (int m : {0, 1}) {
        const auto start = std::chrono::steady_clock::now();
        OpenOnce(USHORT(MenuCommandId(m)));
        const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
        std::printf("first opening, %s: %.2f ms\n", m == 0 ? "with icons" : "no icons", first.count());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ShutDown(loaded);
    return 0;
}
