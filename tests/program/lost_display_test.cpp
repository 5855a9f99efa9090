// The X server goes away under a running bar (a crashed session, a logout
// that sends no signal): the bar saves what it holds, as at SIGTERM, and
// ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "bar_process.h"
#include "private_display.h"
#include "support/installed_entries.h"
#include "support/test_environment.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// A first run: the menus offered from the installed applications are the
// bar's unsaved changes.
TEST(LostDisplay, TheBarSavesAsAtSigtermAndEnds) {
    UseInstalledEntries();
    struct Case {
        const char* name;
        bool killServer;
    } cases[] = {{"SIGTERM", false}, {"the X server killed", true}};
    std::string written[2];
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        PrivateDisplay display;
        PENNANT_REQUIRE_SERVICE(display.unavailable().empty(), display.unavailable());
        TempFolder home;
        BarProcess bar(home.path(), {{"DISPLAY", display.name()}}, {});
        ASSERT_TRUE(bar.waitCatching(SIGTERM, 20s)) << bar.stderrText();
        const std::string file = home / "pennant/PENNANT.INI";
        ASSERT_FALSE(std::filesystem::exists(file)) << "nothing is written before a save";

        if (c.killServer) {
            display.killServer();
        } else {
            bar.signal(SIGTERM);
        }

        const std::optional<int> code = bar.waitEnded(10s);
        ASSERT_TRUE(code.has_value()) << bar.stderrText();
        ASSERT_TRUE(std::filesystem::exists(file)) << "ended with " << *code << ": " << bar.stderrText();
        written[i] = ReadWholeFile(file);
    }
    EXPECT_NE(written[0].find("Internet"), std::string::npos) << "the offered menus are kept";
    EXPECT_EQ(written[1], written[0]);
}

}  // namespace
}  // namespace pennant::test
