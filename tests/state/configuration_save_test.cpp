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
#include "state/configuration.h"

namespace pennant::test {
namespace {

constexpr uid_t kNobody = 65534;
const std::string kOldFile = "104 1\n0\n\xFA\xFA\n";

std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

class SaveTest : public ConfigurationTest {
  protected:
    void expectFailureBox() {
        ASSERT_EQ(boxes_.shown.size(), 1u);
        const ShownBox& box = boxes_.shown[0];
        EXPECT_EQ(box.text, "Error writing Pennant configuration file!  Application data was NOT saved!");
        EXPECT_EQ(box.title, "");
        EXPECT_EQ(box.owner, state_->bar.client);
        EXPECT_EQ(box.style, MB_ERROR | MB_OK | MB_MOVEABLE);
    }
    // Something worth saving, so that a failure would show in the file.
    void fillState() {
        state_->menuCount = 1;
        state_->menus[0].name = "Tools";
        windows_->setPresParam(state_->bar.menu, PP_FONTNAMESIZE, "10.Helv");
    }
};

// Root passes every permission check, so the unwritable folder is tried as
// nobody.
void AsUnprivileged(const std::function<void()>& step) {
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(seteuid(kNobody), 0);
    }
    step();
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
}

TEST_F(SaveTest, UnwritableFolderKeepsTheOldFile) {
    writeConfig(kOldFile);
    fillState();
    chmod(temp_.path().c_str(), 0755);
    chmod(configFolder().c_str(), 0555);
    bool saved = true;
    AsUnprivileged([&] { saved = SaveConfiguration(*state_); });
    chmod(configFolder().c_str(), 0700);

    EXPECT_FALSE(saved);
    expectFailureBox();
    EXPECT_EQ(readConfig(), kOldFile);
    EXPECT_EQ(FolderEntries(configFolder()), std::set<std::string>{"PENNANT.INI"});
    EXPECT_TRUE(state_->options.menuFont.empty());  // the state is unchanged
}

TEST_F(SaveTest, ReadOnlyFileInAWritableFolderIsNotReplaced) {
    writeConfig(kOldFile);
    fillState();
    chmod(temp_.path().c_str(), 0755);
    chmod(configFolder().c_str(), 0777);
    chmod(configPath().c_str(), 0444);
    bool saved = true;
    AsUnprivileged([&] { saved = SaveConfiguration(*state_); });
    chmod(configFolder().c_str(), 0700);

    EXPECT_FALSE(saved);
    expectFailureBox();
    EXPECT_EQ(readConfig(), kOldFile);
    EXPECT_EQ(ModeOf(configPath()), 0444u);
    EXPECT_EQ(FolderEntries(configFolder()), std::set<std::string>{"PENNANT.INI"});
}

TEST_F(SaveTest, FolderThatIsAFileFails) {
    WriteWholeFile(configFolder(), "not a folder");
    EXPECT_FALSE(SaveConfiguration(*state_));
    expectFailureBox();
    EXPECT_EQ(ReadWholeFile(configFolder()), "not a folder");
}

TEST_F(SaveTest, FullFileSystemKeepsTheOldFile) {
    writeConfig(kOldFile);
    fillState();
    // Writes past the limit fail with EFBIG, as on a full disk.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 40;
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = SaveConfiguration(*state_);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    expectFailureBox();
    EXPECT_EQ(readConfig(), kOldFile);
    EXPECT_EQ(FolderEntries(configFolder()), std::set<std::string>{"PENNANT.INI"});
}

TEST_F(SaveTest, FolderInThePlaceOfTheFileIsLeftAlone) {
    mkdir(configFolder().c_str(), 0700);
    mkdir(configPath().c_str(), 0700);
    EXPECT_FALSE(SaveConfiguration(*state_));
    expectFailureBox();
    EXPECT_EQ(FolderEntries(configFolder()), std::set<std::string>{"PENNANT.INI"});
    EXPECT_TRUE(FolderEntries(configPath()).empty());
}

TEST_F(SaveTest, NewFileIsPrivateInAPrivateFolder) {
    ASSERT_TRUE(SaveConfiguration(*state_));
    EXPECT_EQ(ModeOf(configFolder()), 0700u);
    EXPECT_EQ(ModeOf(configPath()), 0600u);
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(SaveTest, ExistingFileKeepsItsPermissions) {
    writeConfig(kOldFile);
    chmod(configPath().c_str(), 0640);
    ASSERT_TRUE(SaveConfiguration(*state_));
    EXPECT_EQ(ModeOf(configPath()), 0640u);
    EXPECT_NE(readConfig(), kOldFile);
}

TEST_F(SaveTest, SymbolicLinkStaysALinkAndItsTargetIsReplaced) {
    const std::string elsewhere = temp_ / "elsewhere";
    mkdir(elsewhere.c_str(), 0700);
    WriteWholeFile(elsewhere + "/pennant.ini", kOldFile);
    chmod((elsewhere + "/pennant.ini").c_str(), 0644);
    mkdir(configFolder().c_str(), 0700);
    ASSERT_EQ(symlink("../elsewhere/pennant.ini", configPath().c_str()), 0);
    fillState();

    ASSERT_TRUE(SaveConfiguration(*state_));

    char target[256] = {};
    ASSERT_GT(readlink(configPath().c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../elsewhere/pennant.ini");
    EXPECT_NE(ReadWholeFile(elsewhere + "/pennant.ini"), kOldFile);
    EXPECT_EQ(ReadWholeFile(elsewhere + "/pennant.ini"), readConfig());
    EXPECT_EQ(ModeOf(elsewhere + "/pennant.ini"), 0644u);
    EXPECT_EQ(FolderEntries(elsewhere), std::set<std::string>{"pennant.ini"});
    EXPECT_EQ(FolderEntries(configFolder()), std::set<std::string>{"PENNANT.INI"});
}

TEST_F(SaveTest, DanglingLinkGetsItsTargetMade) {
    mkdir(configFolder().c_str(), 0700);
    const std::string target = temp_ / "made.ini";
    ASSERT_EQ(symlink(target.c_str(), configPath().c_str()), 0);
    ASSERT_TRUE(SaveConfiguration(*state_));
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
