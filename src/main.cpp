// Wires the real backends behind the platform seam and hands over to the shell.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "pennant_version.h"
#include "pm/dbus/bar_request_listener.h"
#include "pm/dbus/bar_request_sender.h"
#include "pm/dbus/file_manager_properties.h"
#include "pm/dbus/logind_shutdown.h"
#include "pm/dbus/status_notifier_host.h"
#include "pm/posix/executable_header.h"
#include "pm/posix/gio_module_service.h"
#include "pm/posix/instance_lock_file.h"
#include "pm/posix/launch_backends.h"
#include "pm/posix/posix_applications.h"
#include "pm/posix/posix_files.h"
#include "pm/posix/sound_module_service.h"
#include "pm/qt/file_dialog_service.h"
#include "pm/qt/minute_timer_service.h"
#include "pm/qt/qt_backends.h"
#include "pm/qt/session_end_notices.h"
#include "pm/services.h"
#include "pm/tray/qt_tray.h"
#include "pm/x11/startup_notices.h"
#include "pm/x11/x11_backends.h"
#include "pm/x11/xembed_tray.h"
#include "shell/program.h"
#include "shell/start_up.h"

namespace {

constexpr const char* kUsage =
    "Usage: pennant [--offscreen] [--help] [--version]\n"
    "       pennant --popup | --menu N | --scheduler\n"
    "\n"
    "A launch bar for the X11 desktop: a strip at the top or bottom of the screen\n"
    "with the product menu, a Task List of the running windows, up to seven menus\n"
    "of programs to launch and a clock.\n"
    "\n"
    "Its configuration is PENNANT.INI in $XDG_CONFIG_HOME/pennant (by default\n"
    "~/.config/pennant). It needs an X display (DISPLAY).\n"
    "\n"
    "  --offscreen  run without a display, on Qt's offscreen platform: boxes\n"
    "               are written to stderr with their default answer, and the\n"
    "               Task List, keep-on-top and pop-up trigger have nothing to\n"
    "               act on\n"
    "  --popup      have the running bar open its pop-up menu at the pointer\n"
    "  --menu N     have it open user menu N (1 to 7) at the pointer\n"
    "  --scheduler  have it open the Item Scheduler\n"
    "               (these three reach the bar over the session bus and end at\n"
    "               once; without a running bar they say so and exit with 1)\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n";

struct CommandLine {
    bool offscreen = false;
    bool platformArgument = false;  // Qt's own -platform, which QApplication takes
    std::optional<pm::BarRequest> request;
    int menu = 0;  // for --menu
};

// N of --menu N: 1 to 7, nothing else.
std::optional<int> MenuNumber(const char* text) {
    if (!text || text[0] < '1' || text[0] > '0' + pm::kRequestableMenus || text[1] != '\0') return std::nullopt;
    return text[0] - '0';
}

void Usage(const char* problem) { std::fprintf(stderr, "pennant: %s\n\n%s", problem, kUsage); }

bool IsRequestOption(const char* word) {
    return std::strcmp(word, "--popup") == 0 || std::strcmp(word, "--menu") == 0 ||
           std::strcmp(word, "--scheduler") == 0;
}

// --popup, --menu N or --scheduler at argv[i] (and N after it): -1 when
// taken, or the exit code of a usage error.
int TakeRequest(int& i, int argc, char** argv, CommandLine& line) {
    if (line.request) {
        Usage("--popup, --menu and --scheduler ask for one thing at a time");
        return 2;
    }
    if (std::strcmp(argv[i], "--menu") == 0) {
        const std::optional<int> number = MenuNumber(i + 1 < argc ? argv[i + 1] : nullptr);
        if (!number) {
            Usage("--menu needs the user menu's number, 1 to 7");
            return 2;
        }
        line.menu = *number;
        line.request = pm::BarRequest::OpenMenu;
        ++i;
        return -1;
    }
    line.request = std::strcmp(argv[i], "--popup") == 0 ? pm::BarRequest::Popup : pm::BarRequest::OpenScheduler;
    return -1;
}

// Returns an exit code when the command line asks for something other than
// the bar, or -1 to run it. The options it takes are removed from argv.
int HandleOptions(int& argc, char** argv, CommandLine& line) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--offscreen") == 0) {
            line.offscreen = true;
            continue;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts(pennant::kVersionLine);
            return 0;
        }
        if (IsRequestOption(argv[i])) {
            if (const int code = TakeRequest(i, argc, argv, line); code >= 0) return code;
            continue;
        }
        if (std::strcmp(argv[i], "-platform") == 0) line.platformArgument = true;
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return -1;
}

enum class Platform { Chosen, X11, Offscreen, None };

// The bar is an X11 program: with a display it runs there (also under
// Wayland's XWayland). Without one it runs offscreen only when asked to:
// a copy started from a cron job or a terminal without a display would
// otherwise hold the lock, unseen, and keep the real bar out.
Platform ChooseQtPlatform(const CommandLine& line) {
    if (std::getenv("QT_QPA_PLATFORM") || line.platformArgument) return Platform::Chosen;
    const char* display = std::getenv("DISPLAY");
    const bool withoutDisplay = !display || !*display;
    if (withoutDisplay && !line.offscreen) return Platform::None;
    setenv("QT_QPA_PLATFORM", withoutDisplay ? "offscreen" : "xcb", 1);
    return withoutDisplay ? Platform::Offscreen : Platform::X11;
}

void ReportNoDisplay() {
    std::fputs(
        "pennant: there is no display to show the bar on (DISPLAY is not set).\n"
        "Start it from the desktop session, or with --offscreen to run it without one.\n",
        stderr);
}

// A second invocation: the request goes to the running bar, which acts on it
// once it has answered. Needs no display, takes no lock, touches no file.
int SendToRunningBar(int argc, char** argv, const CommandLine& line) {
    if (argc > 1) {
        std::fprintf(stderr, "pennant: unknown argument '%s'\n\n%s", argv[1], kUsage);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const pm::dbus::SendResult sent = pm::dbus::SendBarRequest(*line.request, line.menu);
    switch (sent.outcome) {
        case pm::dbus::SendResult::DELIVERED:
            return 0;
        case pm::dbus::SendResult::NO_BAR:
            std::fputs("pennant: no bar is running on this session bus to take the request\n", stderr);
            return 1;
        case pm::dbus::SendResult::NO_BUS:
            std::fprintf(stderr, "pennant: the session bus cannot be reached (%s)\n", sent.reason.c_str());
            return 1;
        case pm::dbus::SendResult::REFUSED:
            std::fprintf(stderr, "pennant: the running bar did not take the request (%s)\n", sent.reason.c_str());
            return 1;
    }
    return 1;
}

// Arguments Qt did not take for itself are not the bar's.
bool RejectUnknownArguments(int argc, char** argv) {
    if (argc <= 1) return false;
    std::fprintf(stderr, "pennant: unknown argument '%s'\n\n%s", argv[1], kUsage);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const int code = HandleOptions(argc, argv, line); code >= 0) return code;
    if (line.request) return SendToRunningBar(argc, argv, line);
    pm::posix::LaunchBackends launch;
    launch.starter.keepEnvironment();
    const Platform platform = ChooseQtPlatform(line);
    if (platform == Platform::None) {
        ReportNoDisplay();
        return 1;
    }
    const bool withoutDisplay = platform == Platform::Offscreen;

    QApplication app(argc, argv);
    // The bar ends by its own message loop, never because a dialog closed.
    QApplication::setQuitOnLastWindowClosed(false);
    if (RejectUnknownArguments(argc, argv)) return 2;

    pm::Services wired;
    const auto qtBackends = pm::qt::InstallQtBackends(wired);
    qtBackends->messageBox.unseen = withoutDisplay;
    // Without an X server these do nothing and say so once on stderr.
    const auto x11Backends = pm::x11::InstallX11Backends(wired);
    const auto shutdown = pm::dbus::InstallLogindShutdown(wired);
    pm::dbus::FileManagerProperties fileManager;
    pm::dbus::BarRequestListener barRequests;
    wired.barRequests = &barRequests;
    launch.install(wired, [&fileManager](const std::string& path) { return fileManager.show(path); });
    pm::x11::StartupNotices startupNotices(x11Backends->display.server());
    launch.objects.userTime = [&startupNotices] { return startupNotices.userTime(); };
    launch.objects.startupBegun = [&startupNotices](const std::string& id, const std::string& name) {
        startupNotices.begin(id, name);
    };
    launch.objects.startupFailed = [&startupNotices](const std::string& id) { startupNotices.end(id); };

    pm::PosixFileService files;
    pm::FlockInstanceLock instanceLock;
    pm::qt::SessionEndNotices sessionEnd;
    pm::qt::MinuteTimerService minuteTimer;
    pm::posix::SoundModuleService sound(
        pm::posix::SoundModuleService::ModuleBeside(QCoreApplication::applicationDirPath().toStdString()));
    pm::qt::FileDialogService fileDialog;
    pm::posix::PosixAppTypeService appTypes;
    pm::posix::GioModuleService desktopEntries(
        pm::posix::GioModuleService::ModuleBeside(QCoreApplication::applicationDirPath().toStdString()));
    pm::posix::PosixApplicationService applications(desktopEntries);
    wired.files = &files;
    wired.instanceLock = &instanceLock;
    sessionEnd.childEnded = [&launch] { launch.starter.reapEnded(); };
    // Without its display no box can be seen: the save's boxes go to stderr.
    sessionEnd.displayLost = [&qtBackends] { qtBackends->messageBox.unseen = true; };
    wired.sessionEnd = &sessionEnd;
    wired.minuteTimer = &minuteTimer;
    wired.sound = &sound;
    wired.fileDialog = &fileDialog;
    wired.appTypes = &appTypes;
    wired.applications = &applications;
    wired.desktopEntries = &desktopEntries;
    pm::dbus::StatusNotifierHost statusNotifierItems;
    pm::x11::XEmbedTray xembedIcons(x11Backends->display.server());
    pm::tray::QtTray tray({&statusNotifierItems, &xembedIcons});
    wired.tray = &tray;
    // The local time stays unwired: the C library's clock.
    pm::ScopedServices services(wired);

    pennant::Program program;
    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    return pennant::PennantMain(program, {executable});
}
