// The launcher's own cost: LaunchItem of a PM item with no prompts, from the
// call to the program's process having started (posix_spawn has returned
// once the program is executing), beside a plain posix_spawn of the same
// program. A switch list that changes at every look ends the wait for the
// new window at once, so no X server is needed.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "launch/launch_item.h"
#include "pm/posix/posix_session_service.h"
#include "pm/services.h"
#include "shell/program.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

extern char** environ;

namespace pennant {
namespace {

constexpr const char* kProgram = "/bin/true";

// Each look finds one window more than the last.
class GrowingSwitchList : public test::ScriptedSwitchList {
  public:
    std::vector<SWENTRY> querySwitchList() override {
        addWindow(0x100000 + entries.size());
        return entries;
    }
};

void ReapAll(benchmark::State& state) {
    state.PauseTiming();
    while (waitpid(-1, nullptr, 0) > 0) {
    }
    state.ResumeTiming();
}

// A program folder of its own, so that no SETTINGS.INI is picked up.
class InTempFolder {
  public:
    InTempFolder() {
        saved_ = getcwd(nullptr, 0);
        if (chdir(folder_.path().c_str()) != 0) std::abort();
    }
    ~InTempFolder() {
        if (chdir(saved_) != 0) std::abort();
        free(saved_);
    }

  private:
    test::TempFolder folder_;
    char* saved_ = nullptr;
};

void BM_PlainPosixSpawn(benchmark::State& state) {
    char* argv[] = {const_cast<char*>(kProgram), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, kProgram, nullptr, nullptr, argv, environ) != 0) state.SkipWithError("spawn failed");
        ReapAll(state);
    }
}
BENCHMARK(BM_PlainPosixSpawn)->Unit(benchmark::kMicrosecond);

void BM_LaunchItem(benchmark::State& state) {
    InTempFolder folder;
    pm::posix::ProgramStarter starter;
    pm::posix::PosixSessionService sessions{starter};
    GrowingSwitchList switchList;
    test::FakeMessageBox boxes;
    pm::Services services;
    services.sessions = &sessions;
    services.switchList = &switchList;
    services.messageBox = &boxes;
    pm::ScopedServices scoped(services);

    Program bar;
    bar.launch.startupQuiet = 0;
    bar.settings.menuCount = 1;
    bar.settings.menus[0].itemCount = 1;
    bar.settings.menus[0].items[0] = std::make_unique<MenuItem>();
    bar.settings.menus[0].items[0]->name = "~True";
    bar.settings.menus[0].items[0]->program = kProgram;
    bar.settings.menus[0].items[0]->flags = ITEM_PM;
    for (auto _ : state) {
        LaunchItem(bar.settings, bar.launch, bar.bar.windows.frame, 0, 0);
        ReapAll(state);
        if (switchList.entries.size() > 1000) switchList.entries.clear();
    }
    if (!boxes.shown.empty()) state.SkipWithError(boxes.shown[0].title.c_str());
}
BENCHMARK(BM_LaunchItem)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pennant

BENCHMARK_MAIN();
