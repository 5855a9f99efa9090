// STARTPRG.CMD as a WIN-OS/2 launch writes it into the program's folder.
#include "launch/launch_item.h"
#include "launch_fixture.h"

namespace pennant {
namespace {

using test::LaunchFixture;

// Launches WIN-OS/2 items and compares the command file left in programFolder byte for byte. Each
// case adds one item to menu 0, launches it, then checks both the file and the session started to
// run it. A last test launches two items in a row to show that the second file replaces the first.
struct CommandFileCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    std::string directory;
    std::string program;
    std::string arguments;
    std::int16_t flags;
    // No newline ends the last line, and the space before the arguments stays even when they are
    // empty.
    std::string bytes;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandFileCase.
void PrintTo(const CommandFileCase& c, std::ostream* out) { *out << c.what; }

class CommandFileTest : public LaunchFixture, public testing::WithParamInterface<CommandFileCase> {};

TEST_P(CommandFileTest, IsWrittenByteForByte) {
    const CommandFileCase& c = GetParam();
    const auto at = addItem(0, "Win", c.program, c.directory, c.arguments, c.flags);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(test::ReadWholeFile(programFolder / "STARTPRG.CMD"), c.bytes);
    EXPECT_EQ(onlyStart().PgmInputs, "/C " + programFolder / "STARTPRG.CMD");
}

INSTANTIATE_TEST_SUITE_P(
    Items, CommandFileTest,
    testing::Values(CommandFileCase{"drive_and_folder", "D:\\WIN\\APPS", "APP.EXE", "",
                                    ITEM_WINOS2 | ITEM_WINDOWED | ITEM_MAXIMIZED,
                                    "D:\ncd D:\\WIN\\APPS\nstart /K /MAX /WIN APP.EXE "},
                    CommandFileCase{"folder_without_drive", "/srv/apps", "APP.EXE", "-q", ITEM_WINOS2 | ITEM_WINDOWED,
                                    "cd /srv/apps\nstart /K /WIN APP.EXE -q"},
                    CommandFileCase{"no_folder", "", "APP.EXE", "", ITEM_WINOS2 | ITEM_FULLSCREEN | ITEM_MINIMIZED,
                                    "start /K /MIN /FS APP.EXE "},
                    CommandFileCase{"max_wins_over_min", "e:", "A.EXE", "x y",
                                    ITEM_WINOS2 | ITEM_FULLSCREEN | ITEM_MINIMIZED | ITEM_MAXIMIZED,
                                    "e:\ncd e:\nstart /K /MAX /FS A.EXE x y"}),
    [](const testing::TestParamInfo<CommandFileCase>& info) { return std::string(info.param.what); });

TEST_F(LaunchFixture, CommandFileIsOverwrittenAtEachLaunch) {
    const auto first = addItem(0, "One", "ONE.EXE", "/srv/one", "", ITEM_WINOS2 | ITEM_WINDOWED);
    const auto second = addItem(0, "Two", "TWO.EXE", "", "", ITEM_WINOS2 | ITEM_WINDOWED);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, first.menuIndex, first.itemIndex);
    // This command has no cd line and is shorter than the first, so a file not truncated would
    // still show the old tail.
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, second.menuIndex, second.itemIndex);
    EXPECT_EQ(test::ReadWholeFile(programFolder / "STARTPRG.CMD"), "start /K /WIN TWO.EXE ");
}

}  // namespace
}  // namespace pennant
