// The bar's costs that only a real X server shows, with 100 other windows
// on it (run by bench/x11_bench.sh on a private Xvfb + openbox):
// - the wait for a new task after launching a program that opens no window
//   and ends at once, counting the bar's CPU time, context switches and X
//   requests over the whole wait (the event loop's, to the launch's end);
// - opening the Task List, beside a static menu of the same size (24 tasks,
//   each with its action menu) popped up and closed the same way.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string>

#include "bar/bar_menu_ids.h"
#include "launch/launch_item.h"
#include "pm/posix/posix_session_service.h"
#include "pm/qt/qt_backends.h"
#include "pm/qt/qt_deferred_calls.h"
#include "pm/services.h"
#include "pm/window.h"
#include "pm/x11/x11_switch_list.h"
#include "pm/xcb/qt_display.h"
#include "pm/xcb/x_server.h"
#include "shell/bar_creation.h"
#include "shell/program.h"
#include "support/fake_platform.h"
#include "support/program_folder_files.h"

namespace pennant {
namespace {

// Both the number of windows created and the number WaitListed waits for.
constexpr int kWindows = 100;

// 100 plain managed windows of another client, made once for the run.
class OtherWindows {
  public:
    // Has a connection of its own, so its requests don't advance the sequence numbers that
    // RequestNumber reads on the bar's connection.
    OtherWindows() : c_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        for (int i = 0; i < kWindows; ++i) {
            const xcb_window_t w = xcb_generate_id(c_);
            // The value mask is 0, so override-redirect stays off and the window manager takes the
            // window on, which puts it in _NET_CLIENT_LIST.
            xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 300, 200, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            const std::string title = "other window " + std::to_string(i);
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                std::uint32_t(title.size()), title.data());
            xcb_map_window(c_, w);
        }
        // XCB buffers requests. Without the flush the windows might not reach the server, and
        // WaitListed would run to its limit.
        xcb_flush(c_);
    }
    // Closing the connection makes the server destroy the windows, so they aren't destroyed one by
    // one.
    ~OtherWindows() { xcb_disconnect(c_); }

  private:
    xcb_connection_t* c_;
};

// Counts the windows the window manager lists. The 4096 is in units of four bytes, so up to 4,096
// windows are read.
std::size_t Listed(pm::xcb::XServer& server) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        server.connection(),
        xcb_get_property(server.connection(), 0, server.root(), server.ewmh._NET_CLIENT_LIST, XCB_ATOM_WINDOW, 0, 4096),
        nullptr);
    // The length is in bytes and a window id takes four: 100 windows give 400 / 4 = 100. A failed
    // request counts as none listed.
    const std::size_t count = reply ? std::size_t(xcb_get_property_value_length(reply)) / 4 : 0;
    std::free(reply);
    return count;
}

// Returns once at least `count` windows are listed, or after 10 seconds without saying so. Qt's
// events are handled between the queries.
void WaitListed(pm::xcb::XServer& server, std::size_t count) {
    QElapsedTimer clock;
    clock.start();
    while (Listed(server) < count && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The request number the connection is at: each request takes the next.
unsigned RequestNumber(xcb_connection_t* c) {
    // This request takes a number itself, which the caller has to subtract. Waiting for the reply
    // also means the server has handled everything sent before it.
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
    std::free(xcb_get_input_focus_reply(c, cookie, nullptr));
    return cookie.sequence;
}

// User and system time together: 1 s and 250,000 µs give 1000 + 250 = 1250 ms.
double CpuMilliseconds(const rusage& u) {
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void BM_LaunchWaitWithoutAWindow(benchmark::State& bench) {
    pm::xcb::QtDisplay display;
    pm::xcb::XServer& server = *display.server();
    // Static, so the runs with 2000 and 10000 share the same windows.
    static OtherWindows others;
    WaitListed(server, kWindows);

    std::unique_ptr<pm::SwitchListService> switchList = pm::x11::OpenSwitchList(display);
    pm::posix::ProgramStarter starter;
    pm::posix::PosixSessionService sessions{starter};
    pm::qt::QtDeferredCalls later;
    test::ProgramFolderFiles files;
    test::FakeMessageBox boxes;
    pm::Services services;
    services.switchList = switchList.get();
    services.sessions = &sessions;
    services.messageBox = &boxes;
    services.deferredCalls = &later;
    services.files = &files;
    // Declared last of the set-up, so the services stop being current before they are destroyed.
    pm::ScopedServices scoped(services);

    Program bar;
    bar.launch.startupQuiet = 0;
    bar.launch.taskWaitMilliseconds = int(bench.range(0));
    bar.settings.menuCount = 1;
    bar.settings.menus[0].itemCount = 1;
    bar.settings.menus[0].items[0] = std::make_unique<MenuItem>();
    bar.settings.menus[0].items[0]->name = "~True";
    bar.settings.menus[0].items[0]->program = "/bin/true";
    bar.settings.menus[0].items[0]->flags = ITEM_PM;

    double cpu = 0, switches = 0, requests = 0;
    for (auto _ : bench) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const unsigned first = RequestNumber(server.connection());
        // Returns with the launch still pending. The loop below sleeps in WaitForMoreEvents rather
        // than spinning, so it adds hardly any CPU time of its own.
        LaunchItem(bar.settings, bar.launch, bar.bar.windows.frame, 0, 0);
        // The wait goes on in the event loop, to its end.
        while (bar.launch.pending.count() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const unsigned last = RequestNumber(server.connection());
        getrusage(RUSAGE_SELF, &after);
        cpu += CpuMilliseconds(after) - CpuMilliseconds(before);
        // Voluntary and involuntary switches together.
        switches += double(after.ru_nvcsw + after.ru_nivcsw - before.ru_nvcsw - before.ru_nivcsw);
        // Leaves out the closing request: if first is 50 and the bar sends three (51 to 53), last
        // is 54, and 54 - 50 - 1 = 3.
        requests += double(last - first - 1);
        // Reaps the ended programs after the counters are read, so they don't pile up as zombies.
        // WNOHANG ends the loop when no child has finished or none is left.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
    // The sums are divided by the number of iterations, so each counter reads per launch.
    bench.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    bench.counters["switches"] = benchmark::Counter(switches, benchmark::Counter::kAvgIterations);
    bench.counters["x_requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    // A message box means the bar reported a problem, so the run is marked as failed under the
    // box's title.
    if (!boxes.shown.empty()) bench.SkipWithError(boxes.shown[0].title.c_str());
}
// The two waits show whether the costs grow with the length of the wait. The count is fixed at 2
// because one iteration can last as long as the wait itself.
BENCHMARK(BM_LaunchWaitWithoutAWindow)->Arg(2000)->Arg(10000)->Iterations(2)->Unit(benchmark::kMillisecond);

// Pops a menu up where the Task List opens and waits until it is on the
// screen, then closes it again.
void PopUpAndClose(QMenu& menu) {
    menu.popup(QPoint(40, 30));
    QElapsedTimer clock;
    clock.start();
    // popup() returns before the window is shown, and windowHandle() is null until a native window
    // exists. After 2 seconds the menu is closed anyway.
    while (!(menu.windowHandle() && menu.windowHandle()->isExposed()) && clock.elapsed() < 2000)
        QCoreApplication::processEvents();
    menu.hide();
    QCoreApplication::processEvents();
}

// A whole bar on the real switch list. Members are destroyed in reverse order: the program first,
// then the current services, the switch list, the Qt backends and last the display.
struct TaskListBar {
    TaskListBar() {
        pm::Services services;
        qt = pm::qt::InstallQtBackends(services);
        // The frame doesn't exist yet, so the lambda reads it when called. It captures `this`, so
        // the object must stay where it was built.
        switchList = pm::x11::OpenSwitchList(display, {[this] { return state.bar.windows.frame; }, {}});
        services.switchList = switchList.get();
        // The services have to be current before CreateBar, and the pull-down can be looked up
        // only after it.
        scoped = std::make_unique<pm::ScopedServices>(services);
        QueryScreenMetrics(state);
        CreateBar(state);
        BlankUserMenuSlots(state);
        pulldown = WinQueryMenuItem(state.bar.windows.menu, ID_TASK_LIST, 1)->hwndSubMenu;
    }
    pm::xcb::QtDisplay display;
    std::unique_ptr<pm::qt::QtBackends> qt;
    std::unique_ptr<pm::SwitchListService> switchList;
    std::unique_ptr<pm::ScopedServices> scoped;
    Program state;
    HWND pulldown = NULLHANDLE;
};

void BM_TaskListOpening(benchmark::State& bench) {
    static OtherWindows others;
    TaskListBar bar;
    WaitListed(*bar.display.server(), kWindows);
    auto* menu = qobject_cast<QMenu*>(bar.qt->windows.widgetOf(bar.pulldown));
    if (!menu) return bench.SkipWithError("no Task List pull-down");
    for (auto _ : bench) {
        // Sent by hand because PopUpAndClose bypasses the menu bar. WinSendMsg returns after the
        // message is handled, so the list is filled before it pops up.
        WinSendMsg(bar.state.bar.windows.client, WM_INITMENU, MPFROMSHORT(ID_TASK_LIST), MPARAM(bar.pulldown));
        PopUpAndClose(*menu);
    }
    bench.counters["items"] = double(menu->actions().size());
}
BENCHMARK(BM_TaskListOpening)->Unit(benchmark::kMillisecond);

// The Task List filled from the switch list, not shown.
void BM_TaskListFilling(benchmark::State& bench) {
    static OtherWindows others;
    TaskListBar bar;
    WaitListed(*bar.display.server(), kWindows);
    // The same message as in BM_TaskListOpening without the pop-up, so the difference between the
    // two is the cost of showing and closing.
    for (auto _ : bench) {
        WinSendMsg(bar.state.bar.windows.client, WM_INITMENU, MPFROMSHORT(ID_TASK_LIST), MPARAM(bar.pulldown));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TaskListFilling)->Unit(benchmark::kMillisecond);

// The baseline: built once outside the timing, then only shown and closed. Its item count is 24
// submenus, a separator and two items, 27 in all.
void BM_StaticMenuOfTheSameSize(benchmark::State& bench) {
    QMenu menu;
    for (int task = 0; task < 24; ++task) {
        QMenu* actions = menu.addMenu("other window " + QString::number(task));
        for (const char* action : {"Switch To", "Close", "Minimize", "Maximize", "Hide", "Show"})
            actions->addAction(action);
    }
    menu.addSeparator();
    for (const char* item : {"Switch Task", "Shutdown System"}) menu.addAction(item);
    for (auto _ : bench) PopUpAndClose(menu);
    bench.counters["items"] = double(menu.actions().size());
}
BENCHMARK(BM_StaticMenuOfTheSameSize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pennant

int main(int argc, char** argv) {
    // Overrides any platform set outside, and must come before QApplication. The benchmarks need a
    // real X connection.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
