// Finding and reading entry files against what an applications folder can
// hold: loops of links, FIFOs, devices, huge files, more entries than any
// desktop has. Each case is made by the test in private data folders.
#include "pm/posix/desktop_entry_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "support/temp_folder.h"

namespace pm::posix {
namespace {

namespace fs = std::filesystem;
using pennant::test::TempFolder;
using pennant::test::WriteWholeFile;

std::string Entry(const std::string& name) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n";
}

class EntryFolders : public testing::Test {
  protected:
    EntryFolders() {
        fs::create_directories(user);
        fs::create_directories(system);
        setenv("XDG_DATA_HOME", (root / "user").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root / "system").c_str(), 1);
    }
    ~EntryFolders() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_DATA_DIRS");
    }

    // Id to how many times it was visited, and the bytes of the last visit.
    std::map<std::string, std::pair<int, std::string>> visited() {
        std::map<std::string, std::pair<int, std::string>> seen;
        ForEachInstalledEntry([&](const std::string& id, const std::string& contents) {
            ++seen[id].first;
            seen[id].second = contents;
        });
        return seen;
    }

    TempFolder root;
    const std::string user = root / "user/applications";
    const std::string system = root / "system/applications";
};

TEST_F(EntryFolders, EachIdOnceTheUsersFirstWithSubfoldersInTheId) {
    WriteWholeFile(user + "/mail.desktop", Entry("My Mail"));
    WriteWholeFile(system + "/mail.desktop", Entry("Mail"));
    fs::create_directories(system + "/kde");
    WriteWholeFile(system + "/kde/editor.desktop", Entry("Editor"));
    WriteWholeFile(system + "/notes.txt", "not an entry");
    fs::create_symlink(system + "/kde/editor.desktop", system + "/linked.desktop");
    const auto seen = visited();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.at("mail.desktop"), std::make_pair(1, Entry("My Mail")));
    EXPECT_EQ(seen.at("kde-editor.desktop"), std::make_pair(1, Entry("Editor")));
    EXPECT_EQ(seen.at("linked.desktop").first, 1);  // a link to an entry file is that entry
}

// Links back into folders already walked once made the walk endless, or
// listed a program once per turn of the loop.
TEST_F(EntryFolders, LinksBackIntoAFolderAlreadyWalkedAreNotFollowed) {
    WriteWholeFile(system + "/web.desktop", Entry("Web"));
    fs::create_directory_symlink(".", system + "/again");
    fs::create_directory_symlink(".", system + "/and-again");
    fs::create_directory_symlink("..", system + "/up");
    const auto seen = visited();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.at("web.desktop").first, 1);
}

TEST_F(EntryFolders, OnlySmallRegularFilesAreRead) {
    WriteWholeFile(system + "/web.desktop", Entry("Web"));
    ASSERT_EQ(mkfifo((system + "/fifo.desktop").c_str(), 0600), 0);  // an open would wait for a writer
    const int huge = open((system + "/huge.desktop").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(ftruncate(huge, off_t(1) << 30), 0);  // 1 GiB, sparse
    close(huge);
    fs::create_directory(system + "/folder.desktop");
    fs::create_symlink("/dev/zero", system + "/device.desktop");
    const auto seen = visited();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen.contains("web.desktop"));
}

TEST_F(EntryFolders, AtMostTheCapOfEntriesIsRead) {
    for (std::size_t k = 0; k < kMostInstalledEntries + 5; ++k)
        WriteWholeFile(system + "/app" + std::to_string(10000 + k) + ".desktop", Entry("App"));
    const auto seen = visited();
    EXPECT_EQ(seen.size(), kMostInstalledEntries);
    EXPECT_TRUE(seen.contains("app10000.desktop"));  // the first by name
}

TEST_F(EntryFolders, FindsAnEntryByItsIdWithOrWithoutTheSuffix) {
    fs::create_directories(system + "/org");
    WriteWholeFile(system + "/org/example-tool.desktop", Entry("Tool"));
    EXPECT_EQ(FindDesktopEntry("org-example-tool"), system + "/org/example-tool.desktop");
    EXPECT_EQ(FindDesktopEntry("org-example-tool.desktop"), system + "/org/example-tool.desktop");
    EXPECT_FALSE(FindDesktopEntry("../applications/org/example-tool.desktop"));
    EXPECT_FALSE(FindDesktopEntry("missing"));
}

TEST(SmallFile, ReadsWholeFilesUpToTheLimitAndNothingElse) {
    TempFolder folder;
    const std::string file = folder / "entry.desktop";
    WriteWholeFile(file, std::string(60 * 1024, '#'));
    EXPECT_EQ(ReadSmallFile(file)->size(), 60u * 1024);
    WriteWholeFile(file, std::string(70 * 1024, '#'));
    EXPECT_FALSE(ReadSmallFile(file));
    EXPECT_EQ(ReadSmallFile(file, 80 * 1024)->size(), 70u * 1024);
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(ReadSmallFile(folder / "fifo"));
    EXPECT_FALSE(ReadSmallFile("/dev/zero"));
    EXPECT_FALSE(ReadSmallFile("/"));
}

}  // namespace
}  // namespace pm::posix
