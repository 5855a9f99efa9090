// What the bar passes on to the programs it starts.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bar_process.h"
#include "shell/program.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// A configuration in `home` whose startup list starts one program.
void WriteStartupItem(const TempFolder& home, const std::string& program, const std::string& arguments,
                      const std::string& directory) {
    Program state;
    state.settings.menuCount = 1;
    state.settings.menus[0].name = "Tools";
    state.settings.menus[0].itemCount = 1;
    state.settings.menus[0].items[0] = std::make_unique<MenuItem>();
    MenuItem& item = *state.settings.menus[0].items[0];
    item.name = "Dump";
    item.program = program;
    item.arguments = arguments;
    item.directory = directory;
    item.flags = ITEM_PM;
    state.settings.options.launchStartupList = 1;
    state.settings.startupCount = 1;
    state.settings.startupList[0] = {0, 0};
    WriteConfigurationFile(home / "pennant", state);
}

// A configuration whose startup list runs `script` with sh in `home`.
void WriteStartupScript(const TempFolder& home, const std::string& script) {
    WriteWholeFile(home / "script.sh", script);
    WriteStartupItem(home, "/bin/sh", "script.sh", home.path());
}

// Processes whose parent is `parent` and that have ended but not been reaped.
int ZombiesOf(pid_t parent) {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        std::getline(file, stat);
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent && state == 'Z')
            ++zombies;
    }
    return zombies;
}

// The bar chooses its own Qt platform; a program it starts gets the
// environment the bar was started with.
TEST(LaunchEnvironment, StartedProgramsGetTheBarsStartingEnvironmentOnly) {
    TempFolder home;
    const std::string dumped = home / "env.txt";
    WriteStartupScript(home, "env > env.part && mv env.part env.txt\n");

    BarProcess bar(home.path(), {{"PENNANT_TEST_MARK", "kept"}, {"PENNANT_TASK_WAIT_MS", "100"}});
    ASSERT_TRUE(WaitForFile(dumped, 10s)) << bar.stderrText();
    bar.signal(SIGTERM);
    EXPECT_EQ(bar.waitEnded(10s), 0) << bar.stderrText();

    const std::string env = ReadWholeFile(dumped);
    EXPECT_NE(env.find("\nPENNANT_TEST_MARK=kept\n"), std::string::npos);
    EXPECT_EQ(env.find("QT_QPA_PLATFORM"), std::string::npos);
}

// A program whose item names no folder starts in the home folder, not in
// the configuration folder the bar works in.
TEST(LaunchEnvironment, ItemWithoutAFolderStartsInTheHomeFolder) {
    TempFolder config;
    TempFolder userHome;
    const std::string written = config / "where.txt";
    const std::string script = config / "where.sh";
    WriteWholeFile(script, "#!/bin/sh\npwd -P > " + written + ".part && mv " + written + ".part " + written + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    WriteStartupItem(config, script, "", "");

    BarProcess bar(config.path(), {{"HOME", userHome.path()}, {"PENNANT_TASK_WAIT_MS", "100"}});
    ASSERT_TRUE(WaitForFile(written, 10s)) << bar.stderrText();
    bar.signal(SIGTERM);
    EXPECT_EQ(bar.waitEnded(10s), 0) << bar.stderrText();
    EXPECT_EQ(ReadWholeFile(written), std::filesystem::canonical(userHome.path()).string() + "\n");
}

// A started program that ends is reaped then, not at the next launch.
TEST(LaunchEnvironment, StartedProgramsThatEndLeaveNoZombie) {
    TempFolder home;
    WriteStartupScript(home, "echo done > ran.txt\n");
    BarProcess bar(home.path(), {{"PENNANT_TASK_WAIT_MS", "100"}});
    ASSERT_TRUE(WaitForFile(home / "ran.txt", 10s)) << bar.stderrText();
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (ZombiesOf(bar.pid()) > 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ZombiesOf(bar.pid()), 0);
    bar.signal(SIGTERM);
    EXPECT_EQ(bar.waitEnded(10s), 0) << bar.stderrText();
}

}  // namespace
}  // namespace pennant::test
