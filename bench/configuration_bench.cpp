// Loading and saving the largest configuration: 7 menus of 24 items with
// every string at its full length, 10 startup entries and 32 reminders.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "pm/posix/posix_files.h"
#include "pm/services.h"
#include "shell/apply_configuration.h"
#include "shell/program.h"
#include "shell/save_configuration.h"
#include "state/configuration.h"
#include "support/fake_platform.h"
#include "support/fake_windows.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

// Times SaveConfiguration and LoadAndApplyConfiguration on real files in a temporary folder, with
// the windows, hook, system values and message boxes faked. Bench installs these services and
// hands out Programs, and FillLargest loads one to its limits. The load run saves from one Program
// and reads back into another. Full gives one character less than the width, so 20 yields 19
// letters; a width of 0 would wrap around to a huge length.
std::string Full(std::size_t width, char c) { return std::string(width - 1, c); }

void FillLargest(Program& s) {
    s.settings.menuCount = MAX_MENUS;
    for (int m = 0; m < MAX_MENUS; ++m) {
        UserMenu& menu = s.settings.menus[m];
        menu.name = Full(20, 'M');
        menu.itemCount = MAX_ITEMS;
        for (int i = 0; i < MAX_ITEMS; ++i) {
            auto item = std::make_unique<MenuItem>();
            item->name = Full(24, 'n');
            item->program = Full(PATH_FIELD, 'p');
            item->directory = Full(PATH_FIELD, 'd');
            item->arguments = Full(32, 'a');
            item->flags = ITEM_PM;
            menu.items[i] = std::move(item);
        }
    }
    s.settings.startupCount = MAX_STARTUP;
    // The pairs cycle through the menus while the second number keeps rising: with 7 menus, entry
    // 9 becomes {2, 9}. With 10 entries, k stays below the 24 items of a menu.
    for (int k = 0; k < MAX_STARTUP; ++k) s.settings.startupList[k] = {k % MAX_MENUS, k};
    s.settings.reminders.count = MAX_REMINDERS;
    for (int k = 0; k < MAX_REMINDERS; ++k) {
        auto r = std::make_unique<Reminder>();
        r->flags = REMIND_NEXT_DAY | REMIND_PLAY_SOUND;
        r->text = Full(PATH_FIELD, 't');
        r->soundFile = Full(PATH_FIELD, 's');
        s.settings.reminders.entries[k] = std::move(r);
    }
    s.settings.options.bitmapPath = Full(PATH_FIELD, 'b');
    s.settings.options.chimePath = Full(PATH_FIELD, 'c');
}

// The doubles, the real file service and a private configuration folder.
class Bench {
  public:
    // The variable is set for the whole process, replacing any earlier value, and stays set after
    // this object is gone. Each Bench therefore points it at its own folder before any
    // configuration is read or written.
    Bench() {
        setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
        pm::Services services;
        services.windows = &windows_;
        services.hook = &hook_;
        services.systemValues = &systemValues_;
        services.messageBox = &boxes_;
        services.files = &files_;
        scoped_ = std::make_unique<pm::ScopedServices>(services);
    }

    // A state on a fresh bar: frame, client, menu with the seven slots.
    std::unique_ptr<Program> freshState() {
        auto state = std::make_unique<Program>();
        state->bar.windows = windows_.createStdWindow("Pennant", nullptr, 1);
        for (int m = 0; m < MAX_MENUS; ++m) windows_.addMenuEntry(state->bar.windows.menu, MenuCommandId(m), "");
        // The slots must have been added by the loop above, because the result of the query is
        // dereferenced unchecked.
        for (int m = 0; m < MAX_MENUS; ++m)
            state->bar.slotDefinitions[m] = *windows_.queryMenuItem(state->bar.windows.menu, MenuCommandId(m), true);
        // The font belongs to the menu window, not to the settings, so FillLargest cannot set it
        // and it is brought to full length here.
        windows_.setPresParam(state->bar.windows.menu, PP_FONTNAMESIZE, Full(PATH_FIELD, 'f'));
        hook_.calls.clear();
        return state;
    }

  private:
    test::TempFolder folder_;
    test::FakeWindows windows_;
    test::FakeHook hook_;
    test::FakeSystemValues systemValues_;
    test::FakeMessageBox boxes_;
    pm::PosixFileService files_;
    // Declared last so that it is destroyed first, while the services it was given still exist.
    std::unique_ptr<pm::ScopedServices> scoped_;
};

void BM_SaveLargestConfiguration(benchmark::State& run) {
    Bench bench;
    auto state = bench.freshState();
    FillLargest(*state);
    for (auto _ : run) benchmark::DoNotOptimize(SaveConfiguration(state->settings, state->bar.windows));
}
BENCHMARK(BM_SaveLargestConfiguration)->Unit(benchmark::kMicrosecond);

void BM_LoadLargestConfiguration(benchmark::State& run) {
    Bench bench;
    {
        // The inner scope destroys the filled Program once it is saved, leaving the file for the
        // timed loads.
        auto state = bench.freshState();
        FillLargest(*state);
        SaveConfiguration(state->settings, state->bar.windows);
    }
    auto state = bench.freshState();
    // One Program takes every load, so from the second iteration on, the settings are read over
    // ones already filled.
    for (auto _ : run) {
        LoadAndApplyConfiguration(*state);
        benchmark::DoNotOptimize(state->settings.menuCount);
    }
}
BENCHMARK(BM_LoadLargestConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pennant

BENCHMARK_MAIN();
