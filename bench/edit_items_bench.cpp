// Opening the Edit Items dialog on a full menu of 24 items, offscreen: the
// dialog built from its template, its list filled, shown, and closed by a
// "~Done" waiting in its queue.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "editor/edit_items_dialog.h"
#include "pm/dialog.h"
#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "pm/window.h"
#include "shell/program.h"
#include "support/fake_platform.h"

namespace pennant {
namespace {

MRESULT QuietProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

// The dialog's own procedure, with "~Done" queued as soon as it is set up.
MRESULT DoneAtOnce(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const MRESULT result = EditItemsDlgProc(dialog, msg, mp1, mp2);
    if (msg == WM_INITDLG) WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, 0));
    return result;
}

void BM_OpenEditItemsOnAFullMenu(benchmark::State& run) {
    pm::Services services;
    const auto backends = pm::qt::InstallQtBackends(services);
    test::FakeMessageBox boxes;
    test::FakeHook hook;
    services.messageBox = &boxes;
    services.hook = &hook;
    pm::ScopedServices scoped(services);

    Program state;
    state.bar.windows = WinCreateStdWindow("Pennant", QuietProc, 1);
    state.settings.menuCount = 1;
    state.editor.currentMenu = 0;
    UserMenu& menu = state.settings.menus[0];
    menu.name = "~Everything";
    for (int k = 0; k < MAX_ITEMS; ++k) {
        menu.items[k] = std::make_unique<MenuItem>();
        menu.items[k]->name = k % 6 == 5 ? "" : "Program number " + std::to_string(k);
        menu.items[k]->program = "/usr/bin/program";
        menu.items[k]->flags = ITEM_PM;
    }
    menu.itemCount = MAX_ITEMS;

    for (auto _ : run) {
        const ULONG result = WinDlgBox(HWND_DESKTOP, state.bar.windows.frame, DoneAtOnce, DLG_EDIT_ITEMS, &state);
        benchmark::DoNotOptimize(result);
    }
    WinDestroyWindow(state.bar.windows.frame);
}
BENCHMARK(BM_OpenEditItemsOnAFullMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pennant

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
