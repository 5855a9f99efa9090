// Reading a desktop entry's command: the Exec value's escapes and quoting,
// and entries too large to be one.
#include "pm/posix/desktop_entry.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pm::posix {
namespace {

struct ExecCase {
    const char* what;
    std::string value;  // as it stands in the file
    std::vector<std::string> command;
};
void PrintTo(const ExecCase& c, std::ostream* out) { *out << c.what; }

class ExecLine : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecLine, GivesTheCommand) {
    pennant::test::TempFolder folder;
    const std::string file = folder / "tool.desktop";
    pennant::test::WriteWholeFile(file, "[Desktop Entry]\nType=Application\nExec=" + GetParam().value + "\n");
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(file);
    ASSERT_TRUE(entry);
    EXPECT_EQ(DesktopEntryCommand(entry->exec), GetParam().command);
}

// In the file a backslash is written "\\\\" in a quoted argument: the string
// value's escape first, then the quoting's.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExecLine,
    testing::Values(ExecCase{"field_codes_go", "tool %U --x=%f", {"tool", "--x="}},
                    ExecCase{"percent_kept", "tool 100%%", {"tool", "100%"}},
                    ExecCase{"dollar_in_quotes", R"(sh -c "echo \\$HOME")", {"sh", "-c", "echo $HOME"}},
                    ExecCase{"backtick_in_quotes", R"(sh -c "echo \\`date\\`")", {"sh", "-c", "echo `date`"}},
                    ExecCase{"quote_and_backslash_in_quotes", R"(tool "a \\" b \\\\ c")", {"tool", R"(a " b \ c)"}},
                    ExecCase{"string_escapes", R"(tool a\sb)", {"tool", "a", "b"}}));

// An entry is a few KiB: a file far larger is no entry and is not read
// into the bar.
TEST(DesktopEntryFile, LargerThanAnEntryCanBeIsNotRead) {
    pennant::test::TempFolder folder;
    const std::string file = folder / "huge.desktop";
    std::string padding(70 * 1024, '#');
    pennant::test::WriteWholeFile(file, "[Desktop Entry]\nExec=tool\n" + padding + "\n");
    EXPECT_FALSE(ReadDesktopEntry(file));

    padding.resize(60 * 1024);
    pennant::test::WriteWholeFile(file, "[Desktop Entry]\nExec=tool\n" + padding + "\n");
    ASSERT_TRUE(ReadDesktopEntry(file));
    EXPECT_EQ(ReadDesktopEntry(file)->exec, "tool");
}

TEST(DesktopEntryFile, DeviceOrFolderIsNotRead) {
    EXPECT_FALSE(ReadDesktopEntry("/dev/zero"));
    EXPECT_FALSE(ReadDesktopEntry("/"));
}

}  // namespace
}  // namespace pm::posix
