/*
 * Treats the data folders as a search path, earlier folders first. FindDesktopEntry tries the file
 * names one id may stand for in each folder; ForEachInstalledEntry walks each applications/ tree
 * and passes ids and contents to a callback. A single EntryWalk serves all folders of a run, so
 * its sets of seen folders and ids, and its count of entries, carry over from one data folder to
 * the next.
 */
#include "pm/posix/desktop_entry_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

#include "pm/posix/regular_file.h"

namespace pm::posix {

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Every relative file an id may name: each '-' may be a '/'.
void RelativeNames(const std::string& id, std::size_t from, std::vector<std::string>& names) {
    const std::size_t dash = id.find('-', from);
    if (dash == std::string::npos) {
        names.push_back(id);
        return;
    }
    // The name with the dash kept is expanded first, so the id as written heads the list: "a-b-c"
    // gives a-b-c, a-b/c, a/b-c, a/b/c.
    RelativeNames(id, dash + 1, names);
    std::string asFolder = id;
    asFolder[dash] = '/';
    RelativeNames(asFolder, dash + 1, names);
}

// readdir has no fixed order; sorting makes it repeatable which entries come before the limit. A
// folder that cannot be opened counts as empty.
std::vector<std::string> SortedNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

class EntryWalk {
  public:
    explicit EntryWalk(const std::function<void(const std::string&, const std::string&)>& visit) : visit_(visit) {}

    void walk(const std::string& folder, const std::string& idPrefix, int depth) {
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
        // A link back to a folder already walked would repeat it for ever.
        if (!folders_.insert({info.st_dev, info.st_ino}).second) return;
        // The insertion above has already counted this folder, so 256 are listed and the 257th
        // turns back.
        if (folders_.size() > kMostEntryFolders) return;
        for (const std::string& name : SortedNames(folder)) {
            if (read_ >= kMostInstalledEntries) return;
            const std::string path = folder + "/" + name;
            if (name.ends_with(".desktop")) {
                take(path, idPrefix + name);
            } else if (depth < kDeepestEntryFolder) {
                // The reverse of RelativeNames: kde/foo.desktop gets the id "kde-foo.desktop".
                // Plain files with other names come here too and are turned back by the folder
                // check in walk.
                walk(path, idPrefix + name + "-", depth + 1);
            }
        }
    }

  private:
    void take(const std::string& path, const std::string& id) {
        if (ids_.contains(id)) return;
        struct stat info {};
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
        // Recorded before the read, so an unreadable file still hides later ones of the same id.
        // Something that is not a regular file has returned above and hides nothing.
        ids_.insert(id);
        ++read_;
        if (const std::optional<std::string> contents = ReadSmallFile(path)) visit_(id, *contents);
    }

    // Only a reference: the callback must outlive the walk.
    const std::function<void(const std::string&, const std::string&)>& visit_;
    std::set<std::pair<dev_t, ino_t>> folders_;
    std::set<std::string> ids_;
    std::size_t read_ = 0;
};

}  // namespace

std::vector<std::string> DataFolders() {
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome) {
        folders.emplace_back(dataHome);
    } else if (home && *home) {
        folders.push_back(std::string(home) + "/.local/share");
    }
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string_view dirs = (dataDirs && *dataDirs) ? dataDirs : "/usr/local/share:/usr/share";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        // Empty items are skipped: "/a::/b" gives /a and /b. Without a colon, substr takes all
        // that is left.
        if (colon != 0) folders.emplace_back(dirs.substr(0, colon));
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return folders;
}

std::optional<std::string> FindDesktopEntry(const std::string& id) {
    if (id.empty() || id.find('/') != std::string::npos) return std::nullopt;
    const std::string fileId = id.ends_with(".desktop") ? id : id + ".desktop";
    std::vector<std::string> names;
    // Each '-' doubles the names to try; ids with many are taken as written.
    if (std::count(fileId.begin(), fileId.end(), '-') <= 6) {
        RelativeNames(fileId, 0, names);
    } else {
        names.push_back(fileId);
    }
    // The folder outranks the spelling: any form of the name in an earlier folder wins over the
    // exact id in a later one. Six dashes mean 64 names for each folder.
    for (const std::string& folder : DataFolders()) {
        for (const std::string& name : names) {
            const std::string file = folder + "/applications/" + name;
            if (IsRegularFile(file)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t largest) {
    const OpenedRegularFile opened = OpenRegularFile(path);
    if (opened.fd < 0) return std::nullopt;
    if (std::size_t(opened.info.st_size) > largest) {
        close(opened.fd);
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since.
    std::string text(std::size_t(opened.info.st_size) + 1, '\0');
    std::size_t filled = 0;
    ssize_t got;
    // read may return less than asked for, so it is repeated until the buffer is full or nothing
    // more comes.
    while (filled < text.size() && (got = read(opened.fd, text.data() + filled, text.size() - filled)) > 0)
        filled += std::size_t(got);
    close(opened.fd);
    // A 100-byte file gets a 101-byte buffer; filling all 101 means it grew, and it is refused. An
    // empty file gives an empty string, not nullopt.
    if (filled > largest || filled == text.size()) return std::nullopt;
    text.resize(filled);
    return text;
}

void ForEachInstalledEntry(const std::function<void(const std::string& id, const std::string& contents)>& visit) {
    EntryWalk walk(visit);
    for (const std::string& folder : DataFolders()) walk.walk(folder + "/applications", "", 0);
}

}  // namespace pm::posix
