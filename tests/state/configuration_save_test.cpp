// Saving never loses the old file: whatever step fails, the box is shown,
// false comes back and the old file is there byte for byte. A successful
// save keeps links and permissions.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "configuration_fixture.h"
#include "shell/save_configuration.h"
#include "state/configuration.h"

namespace pennant::test {
namespace {

// The uid Linux systems conventionally give to nobody, used as a number so that no user lookup is
// needed.
constexpr uid_t kNobody = 65534;
// Raw bytes, compared whole. The successful saves below expect a file that differs from this one,
// so finding it unchanged shows that nothing was written over it.
const std::string kOldFile = "104 1\n0\n\xFA\xFA\n";

// A folder that cannot be opened gives the same empty set as one without entries.
std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

// Uses lstat, so a link reports its own mode and not its target's. The mask drops the file type:
// 0100644 & 07777 gives 0644. If lstat fails, the zeroed struct makes the result 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class SaveTest : public ConfigurationTest {
  protected:
    void expectFailureBox() {
        // The assertion guards the index on the next line. It leaves only this helper, so the
        // calling test goes on with its other checks.
        ASSERT_EQ(boxes_.shown.size(), 1u);
        const ShownBox& box = boxes_.shown[0];
        EXPECT_EQ(box.text, "Error writing Pennant configuration file!  Application data was NOT saved!");
        EXPECT_EQ(box.title, "");
        EXPECT_EQ(box.owner, state_->bar.windows.client);
        EXPECT_EQ(box.style, MB_ERROR | MB_OK | MB_MOVEABLE);
    }
    // Something worth saving, so that a failure would show in the file.
    void fillState() {
        state_->settings.menuCount = 1;
        state_->settings.menus[0].name = "Tools";
        // The font is set on the menu window, not in the settings. A failed save must leave
        // settings.options.menuFont empty, which the failure test checks.
        windows_->setPresParam(state_->bar.windows.menu, PP_FONTNAMESIZE, "10.Helv");
    }
};

// Root passes every permission check, so the unwritable folder is tried as
// nobody.
void AsUnprivileged(const std::function<void()>& step) {
    // Only the effective uid changes. The real uid stays root, which is what permits the switch
    // back to 0 afterwards. A process that is not root runs the step as it is.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(seteuid(kNobody), 0);
    }
    step();
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
}

// The failures below as one table; their cases reach into the fixture.
class SaveFailureTest;
using Step = std::function<void(SaveFailureTest&)>;

// One way a save can fail: how it is set up, how the save is run, how
// things are put back, and what must be left as it was.
struct SaveFailure {
    // Becomes the suffix of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char* what;
    bool oldFile;  // a file and a state worth saving are there first
    Step arrange;  // the obstacle
    std::function<bool(SaveFailureTest&)> save;
    Step putBack;             // what the fixture's clean-up needs
    bool onlyTheFileRemains;  // the folder holds PENNANT.INI and nothing else
    Step expectAlso;          // the checks of this case alone
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const SaveFailure& c, std::ostream* out) { *out << c.what; }

// The using-declarations make these inherited members public, because the free functions and
// lambdas of the table are not members and could not reach them otherwise.
class SaveFailureTest : public SaveTest, public ::testing::WithParamInterface<SaveFailure> {
  public:
    using SaveTest::configFolder;
    using SaveTest::configPath;
    using SaveTest::state_;
    using SaveTest::temp_;
};

bool PlainSave(SaveFailureTest& t) { return SaveConfiguration(t.state_->settings, t.state_->bar.windows); }

bool UnprivilegedSave(SaveFailureTest& t) {
    // Starts as true so that a step that never ran, because the change of user failed, counts as
    // saved and trips the test's EXPECT_FALSE.
    bool saved = true;
    AsUnprivileged([&] { saved = PlainSave(t); });
    return saved;
}

// Writes past the limit fail with EFBIG, as on a full disk.
bool SaveOnAFullFileSystem(SaveFailureTest& t) {
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    // Only the soft limit drops; the hard limit stays, so the old value can be put back without
    // privileges. A file can still take its first 40 bytes, so a longer write fails partway and
    // not at the start.
    small.rlim_cur = 40;
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write returns
    // an error that the save can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    // ASSERT_EQ would not compile here, since it returns without a value from a function that
    // returns bool.
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = PlainSave(t);
    // The limit applies to the whole process, so it is lifted before anything else is written, and
    // before the signal gets its old handler back.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    return written;
}

// Fills the steps a case does not need; calling an empty std::function would throw.
void Nothing(SaveFailureTest&) {}
void PrivateFolderAgain(SaveFailureTest& t) { chmod(t.configFolder().c_str(), 0700); }

TEST_P(SaveFailureTest, ShowsTheBoxReturnsFalseAndKeepsTheOldFile) {
    const SaveFailure& c = GetParam();
    if (c.oldFile) {
        writeConfig(kOldFile);
        fillState();
    }
    c.arrange(*this);
    const bool saved = c.save(*this);
    // Comes before the checks, so the folder is usable again whatever they find.
    c.putBack(*this);

    EXPECT_FALSE(saved);
    expectFailureBox();
    if (c.oldFile) {
        EXPECT_EQ(readConfig(), kOldFile);
        EXPECT_TRUE(state_->settings.options.menuFont.empty());  // the state is unchanged
    }
    if (c.onlyTheFileRemains) {
        // A temporary file left behind by the failed save would show up here as a second name.
        EXPECT_EQ(FolderEntries(configFolder()), std::set<std::string>{"PENNANT.INI"});
    }
    c.expectAlso(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, SaveFailureTest,
    ::testing::Values(
        SaveFailure{"UnwritableFolder", true,
                    [](SaveFailureTest& t) {
                        // Nobody needs search permission on the parent to reach the configuration
                        // folder; without it the save would fail before meeting the intended
                        // obstacle.
                        chmod(t.temp_.path().c_str(), 0755);
                        // 0555 lets nobody enter and list the folder but not create, rename or
                        // remove entries in it.
                        chmod(t.configFolder().c_str(), 0555);
                    },
                    UnprivilegedSave, PrivateFolderAgain, true, Nothing},
        SaveFailure{"ReadOnlyFileInAWritableFolder", true,
                    [](SaveFailureTest& t) {
                        chmod(t.temp_.path().c_str(), 0755);
                        // With the folder open to everyone, a new file could be renamed over the
                        // old one despite its 0444. The case therefore demands that the save
                        // respects the file's own mode.
                        chmod(t.configFolder().c_str(), 0777);
                        chmod(t.configPath().c_str(), 0444);
                    },
                    UnprivilegedSave, PrivateFolderAgain, true,
                    [](SaveFailureTest& t) { EXPECT_EQ(ModeOf(t.configPath()), 0444u); }},
        SaveFailure{"FolderThatIsAFile", false,
                    [](SaveFailureTest& t) { WriteWholeFile(t.configFolder(), "not a folder"); }, PlainSave, Nothing,
                    false, [](SaveFailureTest& t) { EXPECT_EQ(ReadWholeFile(t.configFolder()), "not a folder"); }},
        SaveFailure{"FullFileSystem", true, Nothing, SaveOnAFullFileSystem, Nothing, true, Nothing},
        SaveFailure{"FolderInThePlaceOfTheFile", false,
                    [](SaveFailureTest& t) {
                        mkdir(t.configFolder().c_str(), 0700);
                        // A folder holds the file's own name, so PENNANT.INI in the check of
                        // remaining entries is this folder, which must also stay empty.
                        mkdir(t.configPath().c_str(), 0700);
                    },
                    PlainSave, Nothing, true,
                    [](SaveFailureTest& t) { EXPECT_TRUE(FolderEntries(t.configPath()).empty()); }}),
    [](const ::testing::TestParamInfo<SaveFailure>& info) { return std::string(info.param.what); });

TEST_F(SaveTest, NewFileIsPrivateInAPrivateFolder) {
    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
    EXPECT_EQ(ModeOf(configFolder()), 0700u);
    EXPECT_EQ(ModeOf(configPath()), 0600u);
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(SaveTest, ExistingFileKeepsItsPermissions) {
    writeConfig(kOldFile);
    // 0640 differs from the 0600 a new file gets, so a replacement that did not take over the old
    // mode would be noticed.
    chmod(configPath().c_str(), 0640);
    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
    EXPECT_EQ(ModeOf(configPath()), 0640u);
    EXPECT_NE(readConfig(), kOldFile);
}

TEST_F(SaveTest, SymbolicLinkStaysALinkAndItsTargetIsReplaced) {
    const std::string elsewhere = temp_ / "elsewhere";
    mkdir(elsewhere.c_str(), 0700);
    WriteWholeFile(elsewhere + "/pennant.ini", kOldFile);
    chmod((elsewhere + "/pennant.ini").c_str(), 0644);
    mkdir(configFolder().c_str(), 0700);
    // A relative target is resolved from the folder holding the link, not from the working
    // directory, so the save has to follow it from there.
    ASSERT_EQ(symlink("../elsewhere/pennant.ini", configPath().c_str()), 0);
    fillState();

    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));

    char target[256] = {};
    // readlink writes no terminating zero; the zeroed buffer and the byte held back supply it.
    ASSERT_GT(readlink(configPath().c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../elsewhere/pennant.ini");
    EXPECT_NE(ReadWholeFile(elsewhere + "/pennant.ini"), kOldFile);
    EXPECT_EQ(ReadWholeFile(elsewhere + "/pennant.ini"), readConfig());
    EXPECT_EQ(ModeOf(elsewhere + "/pennant.ini"), 0644u);
    // Neither folder may keep a temporary file, wherever the save prepared the new contents.
    EXPECT_EQ(FolderEntries(elsewhere), std::set<std::string>{"pennant.ini"});
    EXPECT_EQ(FolderEntries(configFolder()), std::set<std::string>{"PENNANT.INI"});
}

TEST_F(SaveTest, DanglingLinkGetsItsTargetMade) {
    mkdir(configFolder().c_str(), 0700);
    const std::string target = temp_ / "made.ini";
    ASSERT_EQ(symlink(target.c_str(), configPath().c_str()), 0);
    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
    // ModeOf masks the file type away, so the link is examined with lstat directly.
    EXPECT_TRUE(S_ISLNK([&] {
        struct stat st {};
        lstat(configPath().c_str(), &st);
        return st.st_mode;
    }()));
    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_FALSE(ReadWholeFile(target).empty());
}

}  // namespace
}  // namespace pennant::test
