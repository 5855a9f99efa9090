// What the bar passes on to the programs it starts.
#include <gtest/gtest.h>
#include <signal.h>

#include "bar_process.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// The bar chooses its own Qt platform; a program it starts gets the
// environment the bar was started with.
TEST(LaunchEnvironment, StartedProgramsGetTheBarsStartingEnvironmentOnly) {
    TempFolder home;
    const std::string dumped = home / "env.txt";
    State state;
    state.menuCount = 1;
    state.menus[0].name = "Tools";
    state.menus[0].itemCount = 1;
    state.menus[0].items[0] = std::make_unique<MenuItem>();
    MenuItem& item = *state.menus[0].items[0];
    item.name = "Dump";
    item.program = "/bin/sh";
    WriteWholeFile(home / "dump.sh", "env > env.part && mv env.part env.txt\n");
    item.arguments = "dump.sh";
    item.directory = home.path();
    item.flags = ITEM_PM;
    state.options.launchStartupList = 1;
    state.startupCount = 1;
    state.startupList[0] = {0, 0};
    WriteConfigurationFile(home / "pennant", state);

    BarProcess bar(home.path(), {{"PENNANT_TEST_MARK", "kept"}});
    ASSERT_TRUE(WaitForFile(dumped, 20s)) << bar.stderrText();
    bar.signal(SIGTERM);
    EXPECT_EQ(bar.waitEnded(20s), 0) << bar.stderrText();

    const std::string env = ReadWholeFile(dumped);
    EXPECT_NE(env.find("\nPENNANT_TEST_MARK=kept\n"), std::string::npos);
    EXPECT_EQ(env.find("QT_QPA_PLATFORM"), std::string::npos);
}

}  // namespace
}  // namespace pennant::test
