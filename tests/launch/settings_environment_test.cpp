// SETTINGS.INI in the item's folder becomes the new session's environment.
#include "launch/settings_environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "launch/launch_item.h"
#include "launch_fixture.h"

namespace pennant {
namespace {

using test::LaunchFixture;
using namespace std::string_literals;

// Builds the expected block: the strings at the front, zero bytes up to the full size. The strings
// must fit into ENVIRONMENT_BLOCK_SIZE, as copy writes all of them. Callers use the s suffix,
// without which a literal would end at its first zero byte.
std::string Block(const std::string& strings) {
    std::string block(ENVIRONMENT_BLOCK_SIZE, '\0');
    strings.copy(block.data(), strings.size());
    return block;
}

class SettingsTest : public LaunchFixture {
  protected:
    SettingsTest() { std::filesystem::create_directory(itemFolder); }
    // Writes the file, launches once and returns the environment of that start. The "(none)" for a
    // start without one cannot be mistaken for a block, whose size is fixed. It relies on
    // onlyStart, so a test calls it once.
    std::string launchWithSettings(const std::string& bytes) {
        test::WriteWholeFile(itemFolder + "/SETTINGS.INI", bytes);
        const auto at = addItem(0, "Tool", "/usr/bin/app", itemFolder);
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
        return onlyStart().Environment.value_or("(none)");
    }
    const std::string itemFolder = programFolder / "item";
};

// Each line end turns into a zero byte, one more zero byte closes the list, and the byte 1A
// follows it.
TEST_F(SettingsTest, EachLineBecomesOneString) {
    EXPECT_EQ(launchWithSettings("A=1\nB=two words\n"), Block("A=1\0B=two words\0\0\x1A"s));
}

// The carriage return is dropped. The last line has no line end to turn into a zero byte, so the
// closing one ends it, and a single zero byte stands before 1A instead of two.
TEST_F(SettingsTest, LastLineWithoutLineEndAndCarriageReturns) {
    EXPECT_EQ(launchWithSettings("A=1\r\nB=2"), Block("A=1\0B=2\0\x1A"s));
}

TEST_F(SettingsTest, FileLongerThanTheBlockKeepsOnlyWholeLines) {
    const std::string line = "VARIABLE=" + std::string(90, 'v') + "\n";  // 100 bytes
    std::string file;
    for (int i = 0; i < 50; ++i) file += line;  // 5000 bytes
    const std::string block = launchWithSettings(file);
    ASSERT_EQ(block.size(), ENVIRONMENT_BLOCK_SIZE);
    std::string expected;
    // The newline is left out and a zero byte takes its place, so each line still counts 100
    // bytes. With the two closing bytes the block uses 4002; the 41st line is dropped whole rather
    // than cut.
    for (int i = 0; i < 40; ++i) expected += line.substr(0, 99) + '\0';  // 4000 bytes fit, 4100 do not
    expected += '\0';
    expected += '\x1A';
    EXPECT_EQ(block, Block(expected));
}

// A pipe of that name would hold the bar up for good, a device would feed
// it without end: only a plain file counts.
TEST_F(SettingsTest, SettingsThatAreNoPlainFileAreNotRead) {
    const std::string settings = itemFolder + "/SETTINGS.INI";
    ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
    const auto at = addItem(0, "Tool", "/usr/bin/app", itemFolder);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    // The name has to be free before the link can be made. The second launch then meets a device
    // behind a link, so the check must look at the target and not at the link.
    std::filesystem::remove(settings);
    std::filesystem::create_symlink("/dev/zero", settings);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    // Unusable settings do not stop a launch: both programs start, each without an environment
    // block.
    ASSERT_EQ(sessions.started.size(), 2u);
    EXPECT_FALSE(sessions.started[0].Environment);
    EXPECT_FALSE(sessions.started[1].Environment);
}

// Anyone could have put LD_PRELOAD there.
TEST_F(SettingsTest, SettingsThatAnyoneMayWriteAreNotTaken) {
    namespace fs = std::filesystem;
    const std::string settings = itemFolder + "/SETTINGS.INI";
    test::WriteWholeFile(settings, "LD_PRELOAD=/tmp/x.so\n");
    const auto at = addItem(0, "Tool", "/usr/bin/app", itemFolder);
    // Three launches, with one cause at a time: first others may write the file, then the folder,
    // then neither. Each permission is taken back before the next step, and the last launch shows
    // that the file itself was acceptable.
    fs::permissions(settings, fs::perms::others_write, fs::perm_options::add);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    fs::permissions(settings, fs::perms::others_write, fs::perm_options::remove);
    // The sticky bit keeps others from removing or renaming files that are not theirs, but they
    // can still create new ones, so such a folder is refused too.
    fs::permissions(itemFolder, fs::perms::others_write | fs::perms::sticky_bit, fs::perm_options::add);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    fs::permissions(itemFolder, fs::perms::others_write | fs::perms::sticky_bit, fs::perm_options::remove);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(sessions.started.size(), 3u);
    EXPECT_FALSE(sessions.started[0].Environment);
    EXPECT_FALSE(sessions.started[1].Environment);
    EXPECT_TRUE(sessions.started[2].Environment);
}

// Only a file that the user (or root) owns and no one else may write, in
// folders no one else may change, is taken; links are followed first.
struct TrustCase {
    const char* name;
    // Runs after the settings file is written and before the launch, and changes the one thing
    // that the case is about.
    std::function<void(const std::string& folder, const std::string& settings)> arrange;
    bool taken;
};
void PrintTo(const TrustCase& c, std::ostream* out) { *out << c.name; }

class SettingsTrust : public SettingsTest, public ::testing::WithParamInterface<TrustCase> {};

// The case "private" changes nothing and is taken, so in the refused cases it is the single change
// that decides.
TEST_P(SettingsTrust, TakesOnlyAPrivateFileInPrivateFolders) {
    const std::string settings = itemFolder + "/SETTINGS.INI";
    test::WriteWholeFile(settings, "LD_PRELOAD=/tmp/x.so\n");
    GetParam().arrange(itemFolder, settings);
    const auto at = addItem(0, "Tool", "/usr/bin/app", itemFolder);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(onlyStart().Environment.has_value(), GetParam().taken);
}

namespace fs = std::filesystem;
// Must be neither root nor the user who runs the tests. Giving a file to another user with chown
// takes root's rights.
constexpr uid_t kOtherUser = 65534;

// Moves the file and leaves a link in its old place. The rename keeps owner and mode, so the
// folder is all that differs between the cases. Its permissions are set after it is made, because
// the umask would cut them down at creation.
void MoveInto(const std::string& settings, const std::string& folder, fs::perms folderPermissions) {
    fs::create_directories(folder);
    fs::permissions(folder, folderPermissions);
    fs::rename(settings, folder + "/SETTINGS.INI");
    fs::create_symlink(folder + "/SETTINGS.INI", settings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTrust,
    ::testing::Values(TrustCase{"private", [](const std::string&, const std::string&) {}, true},
                      TrustCase{"group_writable_file",
                                [](const std::string&, const std::string& settings) {
                                    fs::permissions(settings, fs::perms::group_write, fs::perm_options::add);
                                },
                                false},
                      TrustCase{"group_writable_folder",
                                [](const std::string& folder, const std::string&) {
                                    fs::permissions(folder, fs::perms::group_write, fs::perm_options::add);
                                },
                                false},
                      TrustCase{"group_writable_folder_above",
                                [](const std::string& folder, const std::string&) {
                                    // The item's folder lies in programFolder, so this loosens the
                                    // folder one level up while the file and its own folder stay
                                    // private.
                                    fs::permissions(fs::path(folder).parent_path(), fs::perms::group_write,
                                                    fs::perm_options::add);
                                },
                                false},
                      TrustCase{"file_of_another_user",
                                [](const std::string&, const std::string& settings) {
                                    ASSERT_EQ(chown(settings.c_str(), kOtherUser, kOtherUser), 0);
                                },
                                false},
                      TrustCase{"folder_of_another_user",
                                [](const std::string& folder, const std::string&) {
                                    ASSERT_EQ(chown(folder.c_str(), kOtherUser, kOtherUser), 0);
                                },
                                false},
                      TrustCase{"link_into_a_world_writable_folder",
                                [](const std::string& folder, const std::string& settings) {
                                    // The new folder lies beside the item's folder, and anyone may
                                    // write there. The link itself stays in a private place, so it
                                    // is the folder of the target that decides.
                                    MoveInto(settings, folder + "/../open", fs::perms::all);
                                },
                                false},
                      TrustCase{"link_into_a_private_folder",
                                [](const std::string& folder, const std::string& settings) {
                                    MoveInto(settings, folder + "/../private", fs::perms::owner_all);
                                },
                                true}));

// The folder does not exist, yet the program is still started; the absent block is what lets it
// inherit.
TEST_F(LaunchFixture, WithoutSettingsFileTheSessionInheritsTheEnvironment) {
    const auto at = addItem(0, "Tool", "/usr/bin/app", programFolder / "nothing-here");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_FALSE(onlyStart().Environment);
}

// The folder read here is the fixture's programFolder, not /usr/bin where the item's program lies.
TEST_F(LaunchFixture, ItemWithoutFolderReadsTheSettingsOfTheProgramsFolder) {
    test::WriteWholeFile(programFolder / "SETTINGS.INI", "HERE=1\n");
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(onlyStart().Environment, Block("HERE=1\0\0\x1A"s));
}

}  // namespace
}  // namespace pennant
