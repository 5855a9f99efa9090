// The bar on a machine without a display: unless asked to run offscreen it
// says why it cannot run and ends touching nothing. Asked to, it runs on the
// offscreen platform, where no one can see a box, so boxes say their piece
// on stderr and take their default answer; and however a box holds the bar
// (a real one, on a display of its own), a second signal ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "bar_process.h"
#include "private_display.h"
#include "shell/program.h"
#include "support/test_environment.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Names in `folder`, sorted.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Started from a terminal or a cron job: it must not hold the lock unseen and
// keep the desktop's bar out, nor write a first run's configuration.
TEST(WithoutDisplay, ABarNotAskedToRunOffscreenSaysWhyAndEndsTouchingNothing) {
    struct Case {
        const char* name;
        bool configured;  // a PENNANT.INI is there already
    } cases[] = {{"first run", false}, {"configured", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder home;
        if (c.configured) WriteConfigurationFile(home / "pennant", Program{});
        const std::vector<std::string> before = c.configured ? Entries(home / "pennant") : std::vector<std::string>{};
        const std::string file = c.configured ? ReadWholeFile(home / "pennant/PENNANT.INI") : "";

        BarProcess bar(home.path(), {}, {});

        const std::optional<int> code = bar.waitEnded(10s);
        ASSERT_TRUE(code.has_value()) << "it runs unseen";
        EXPECT_NE(*code, 0);
        EXPECT_TRUE(Contains(bar.stderrText(), "DISPLAY")) << bar.stderrText();
        EXPECT_TRUE(Contains(bar.stderrText(), "--offscreen")) << bar.stderrText();
        EXPECT_EQ(std::filesystem::exists(home / "pennant"), c.configured);
        if (c.configured) {
            EXPECT_EQ(Entries(home / "pennant"), before) << "no lock file, no copies";
            EXPECT_EQ(ReadWholeFile(home / "pennant/PENNANT.INI"), file);
        }
    }
}

// However offscreen was chosen, no one sees a box there: the second bar's
// "already running" box goes to stderr instead of waiting unseen.
TEST(WithoutDisplay, SecondBarSaysWhyOnStderrAndEnds) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::vector<std::string> arguments;
    } cases[] = {
        {"--offscreen", {}, {"--offscreen"}},
        {"QT_QPA_PLATFORM set by the user", {{"QT_QPA_PLATFORM", "offscreen"}}, {}},
        {"Qt's -platform argument", {}, {"-platform", "offscreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder home;
        BarProcess first(home.path());
        ASSERT_TRUE(first.waitCatching(SIGTERM, 20s)) << first.stderrText();
        BarProcess second(home.path(), c.environment, c.arguments);
        EXPECT_EQ(second.waitEnded(10s), 1) << "the box waits unseen";
        EXPECT_TRUE(Contains(second.stderrText(), "already running")) << second.stderrText();
        first.signal(SIGTERM);
        EXPECT_EQ(first.waitEnded(10s), 0);
    }
}

// PENNANT.INI that is a folder: the save at SIGTERM fails.
void MakeSaveFail(const TempFolder& home) {
    mkdir((home / "pennant").c_str(), 0700);
    mkdir((home / "pennant/PENNANT.INI").c_str(), 0700);
}

TEST(WithoutDisplay, FailedSaveAtTheSessionsEndIsReportedOnStderrAndTheBarEnds) {
    TempFolder home;
    MakeSaveFail(home);
    BarProcess bar(home.path());
    ASSERT_TRUE(bar.waitCatching(SIGTERM, 20s)) << bar.stderrText();
    bar.signal(SIGTERM);
    EXPECT_EQ(bar.waitEnded(10s), 0);
    EXPECT_TRUE(Contains(bar.stderrText(), "Application data was NOT saved!")) << bar.stderrText();
}

// On a display of its own, where the save error box is real and waits: a
// second SIGTERM ends the bar instead of stacking a box.
TEST(WithoutDisplay, SecondSignalEndsABarHeldByItsSaveErrorBox) {
    PrivateDisplay display;
    PENNANT_REQUIRE_SERVICE(display.unavailable().empty(), display.unavailable());
    TempFolder home;
    MakeSaveFail(home);
    BarProcess bar(home.path(), {{"DISPLAY", display.name()}}, {});
    ASSERT_TRUE(bar.waitCatching(SIGTERM, 20s)) << bar.stderrText();
    bar.signal(SIGTERM);
    EXPECT_FALSE(bar.waitEnded(2s)) << "the box holds the bar";
    bar.signal(SIGTERM);
    EXPECT_TRUE(bar.waitEnded(10s));
}

}  // namespace
}  // namespace pennant::test
