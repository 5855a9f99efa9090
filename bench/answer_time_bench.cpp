// How soon the bar answers a click while it has work under way: the time
// from a click on the product menu's title (XTEST, from a connection of the
// bench's own) until that menu is on the screen, with the bar idle, while a
// launch waits for a window that never comes (a program that opens none),
// and while a long sound plays (needs a sound server: PULSE_SERVER or the
// session's). Run on a private Xvfb + openbox by bench/x11_bench.sh.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bar/bar_menu_ids.h"
#include "clock/sound_player.h"
#include "launch/launch_item.h"
#include "pm/posix/posix_session_service.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "pm/sound/pulse_sound_service.h"
#include "pm/window.h"
#include "pm/x11/x11_switch_list.h"
#include "pm/xcb/qt_display.h"
#include "shell/bar_creation.h"
#include "support/fake_platform.h"
#include "support/program_folder_files.h"
#include "support/sound_sink.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

// Each benchmark builds its own ShownBar, gives up if that found no product menu, and then makes a
// few clicks one at a time. Every iteration sets up its background work, takes one answer from
// answerMilliseconds and adds it to a total and a worst case, which Report publishes as counters.
// The thread that sends the clicks also pumps Qt's events, so anything that blocks the event loop
// lengthens the answer. Read the counters rather than the iteration time, which also includes
// settling pauses.
constexpr int kTimeoutMs = 20000;

// The condition is tested before each round of events, so one that already holds returns at once.
// Running into the limit is not reported: callers must recheck the state or accept the timeout. A
// condition that is always false turns this into a plain wait during which the bar keeps working.
void RunEventsUntil(const std::function<bool()>& done, int limitMs = kTimeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The bar as start-up makes it, shown, with the real launcher's and sound's
// backends behind it.
struct ShownBar {
    // The services are filled in first, then installed, and only then is the bar created on top of
    // them. If the menu has no QMenuBar behind it, the early return leaves product and x null.
    ShownBar() {
        pm::Services services;
        qt = pm::qt::InstallQtBackends(services);
        // The frame is fetched through a callback because CreateBar makes it only later. The
        // callback keeps `this`, so the fixture must stay at one address.
        switchList = pm::x11::OpenSwitchList(display, {[this] { return program.bar.windows.frame; }, {}});
        services.switchList = switchList.get();
        services.sessions = &sessions;
        services.sound = &sound;
        services.messageBox = &boxes;
        services.files = &files;
        scoped = std::make_unique<pm::ScopedServices>(services);
        QueryScreenMetrics(program);
        CreateBar(program);
        BlankUserMenuSlots(program);
        menuBar = qobject_cast<QMenuBar*>(qt->windows.widgetOf(program.bar.windows.menu));
        if (!menuBar) return;
        WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, program.bar.metrics.screenWidth,
                        program.bar.metrics.barHeight, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_RESTORE);
        // Mapping a window is asynchronous in X, and a click sent before the bar is exposed could
        // miss it. The window handle is null until a native window exists, so it is tested first.
        RunEventsUntil(
            [&] { return menuBar->window()->windowHandle() && menuBar->window()->windowHandle()->isExposed(); });
        for (QAction* action : menuBar->actions()) {
            if (auto* item = dynamic_cast<pm::qt::PmMenuAction*>(action); item && item->id == ID_PENNANT_MENU)
                product = item;
        }
        program.launch.startupQuiet = 0;
        // A null display name makes xcb use DISPLAY, the same server that shows the bar.
        x = xcb_connect(nullptr, nullptr);
    }
    // This body runs before any member is destroyed, so the frame goes while the services are
    // still installed. x is null after the constructor's early return.
    ~ShownBar() {
        if (x) xcb_disconnect(x);
        WinDestroyWindow(program.bar.windows.frame);
    }

    // Milliseconds from the click on the product menu's title until the menu
    // shows; the menu is closed again afterwards.
    double answerMilliseconds() {
        QMenu* menu = product->menu();
        const QPoint at = menuBar->mapToGlobal(menuBar->actionGeometry(product).center());
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        // Detail 0 makes the motion absolute, in root coordinates. The pointer moves before the
        // clock starts, so only the click is timed.
        xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(at.x()), std::int16_t(at.y()),
                            0);
        QElapsedTimer clock;
        xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        // xcb only buffers the fake events. Waiting for the reply to a later request flushes them
        // and proves that the server has handled them, so the clock starts with the click already
        // made. The reply is allocated by xcb and freed here.
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        clock.start();
        // If the menu never shows, the wait ends at 20 s and about 20000 is returned as the
        // answer, not an error.
        RunEventsUntil([&] { return menu->isVisible(); });
        const double answered = double(clock.nsecsElapsed()) / 1e6;
        menu->hide();
        // Closing gets up to 1 s and settling another 100 ms, so that one click's leftovers don't
        // run into the next. Neither is part of the returned value.
        RunEventsUntil([&] { return !menu->isVisible(); }, 1000);
        RunEventsUntil([] { return false; }, 100);
        return answered;
    }

    // Members are destroyed in reverse order: the program first, then the installed services, then
    // the backends they point to, and the display last. Keep that order when adding one.
    pm::xcb::QtDisplay display;
    std::unique_ptr<pm::qt::QtBackends> qt;
    std::unique_ptr<pm::SwitchListService> switchList;
    pm::posix::ProgramStarter starter;
    pm::posix::PosixSessionService sessions{starter};
    pm::sound::PulseSoundService sound;
    test::FakeMessageBox boxes;
    test::ProgramFolderFiles files;
    std::unique_ptr<pm::ScopedServices> scoped;
    Program program;
    QMenuBar* menuBar = nullptr;
    // Borrowed from the menu bar. answerMilliseconds uses it unchecked, so each benchmark tests it
    // first.
    pm::qt::PmMenuAction* product = nullptr;
    xcb_connection_t* x = nullptr;
};

// Text after the last newline is dropped: "12\n34\n5" gives "12" and "34", so a half-written last
// line is not taken for a number.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The library divides the total by the iterations, so three answers adding up to 36 ms report 12;
// the worst is passed through as it is.
void Report(benchmark::State& bench, double total, double worst) {
    bench.counters["answer_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    bench.counters["worst_ms"] = worst;
}

void BM_AnswerWhenIdle(benchmark::State& bench) {
    ShownBar bar;
    if (!bar.product) return bench.SkipWithError("no product menu");
    double total = 0, worst = 0;
    for (auto _ : bench) {
        const double answer = bar.answerMilliseconds();
        total += answer;
        worst = std::max(worst, answer);
    }
    Report(bench, total, worst);
}
BENCHMARK(BM_AnswerWhenIdle)->Iterations(5)->Unit(benchmark::kMillisecond);

// Right after picking an item whose program opens no window: the launch
// waits up to its 10 s bound.
void BM_AnswerDuringALaunchWait(benchmark::State& bench) {
    ShownBar bar;
    if (!bar.product) return bench.SkipWithError("no product menu");
    Settings& settings = bar.program.settings;
    settings.menuCount = 1;
    settings.menus[0].itemCount = 1;
    settings.menus[0].items[0] = std::make_unique<MenuItem>();
    settings.menus[0].items[0]->name = "~Quiet";
    test::TempFolder folder;
    const std::string pids = folder / "pids";
    settings.menus[0].items[0]->program = "/bin/sh";
    // The shell appends its own process number and then becomes sleep through exec, which keeps
    // that number. The file therefore names the sleeping processes themselves.
    settings.menus[0].items[0]->arguments = "-c 'echo $$ >> " + pids + "; exec sleep 30'";
    settings.menus[0].items[0]->flags = ITEM_PM;
    bar.program.launch.taskWaitMilliseconds = 10000;
    double total = 0, worst = 0;
    for (auto _ : bench) {
        LaunchItem(settings, bar.program.launch, bar.program.bar.windows.frame, 0, 0);
        const double answer = bar.answerMilliseconds();
        total += answer;
        worst = std::max(worst, answer);
        bench.PauseTiming();
        // The default 20 s limit is longer than the launch's 10 s bound, so the launch can run out
        // before the next iteration begins. The pause keeps this out of the iteration time.
        RunEventsUntil([&] { return bar.program.launch.pending.count() == 0; });
        bench.ResumeTiming();
    }
    // The sleeps last 30 s and would otherwise outlive the benchmark.
    for (const std::string& pid : Lines(test::ReadWholeFile(pids))) kill(pid_t(std::atoi(pid.c_str())), SIGTERM);
    Report(bench, total, worst);
    if (!bar.boxes.shown.empty()) bench.SkipWithError(bar.boxes.shown[0].title.c_str());
}
BENCHMARK(BM_AnswerDuringALaunchWait)->Iterations(3)->Unit(benchmark::kMillisecond);

// While a 20 s sound plays.
void BM_AnswerDuringASound(benchmark::State& bench) {
    if (test::TestSink().empty() && !std::getenv("PULSE_SERVER") && !std::getenv("XDG_RUNTIME_DIR"))
        return bench.SkipWithError("no sound server");
    ShownBar bar;
    if (!bar.product) return bench.SkipWithError("no product menu");
    test::TempFolder folder;
    const std::string song = folder / "song.wav";
    // 20 s outlasts the 300 ms lead-in and any ordinary answer, so the tone is still playing at
    // the click.
    test::WriteTone(song, 20.0, 330);
    double total = 0, worst = 0;
    for (auto _ : bench) {
        const ULONG sound = PlaySoundFile(NULLHANDLE, song.c_str());
        // Heard by now, if a server plays it.
        RunEventsUntil([] { return false; }, 300);
        const double answer = bar.answerMilliseconds();
        total += answer;
        worst = std::max(worst, answer);
        // Stopped each time, so that the next iteration has one sound playing, not two.
        StopSoundFile(sound);
    }
    Report(bench, total, worst);
    if (!bar.boxes.alarms.empty()) bench.SkipWithError("no sound server answered (the alarm sounded)");
}
BENCHMARK(BM_AnswerDuringASound)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pennant

int main(int argc, char** argv) {
    // QApplication comes first: it removes Qt's own options from argv before the benchmark library
    // reads the rest, and it must exist before any bar is made.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
