/*
 * Finds a desktop entry's file by its id, reads the keys needed to start it, and turns its Exec
 * line into a command. FindDesktopEntry tries each spelling of the id in each XDG data folder;
 * ReadDesktopEntry takes the file in whole, within a size limit, and picks the best name for the
 * user's locale; DesktopEntryCommand splits the unescaped Exec value and removes its field codes.
 * No state is kept between calls, so changes to the environment or the files show at the next one.
 */
#include "pm/posix/desktop_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "pm/posix/regular_file.h"
#include "pm/word_split.h"

namespace pm::posix {

namespace {

// stat follows symbolic links, so a link to a regular file counts as one.
bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The folders in order of precedence: the user's own first, then the system's. A variable that is
// set but empty counts as unset.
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
        // Skips empty parts: "/a::/b" gives /a and /b.
        if (colon != 0) folders.emplace_back(dirs.substr(0, colon));
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return folders;
}

// Every relative file an id may name: each '-' may be a '/'.
void RelativeNames(const std::string& id, std::size_t from, std::vector<std::string>& names) {
    const std::size_t dash = id.find('-', from);
    if (dash == std::string::npos) {
        names.push_back(id);
        return;
    }
    // The spelling that keeps the dash goes first, so "a-b" yields "a-b" and then "a/b", and the
    // id as written is tried before the others.
    RelativeNames(id, dash + 1, names);
    std::string asFolder = id;
    asFolder[dash] = '/';
    RelativeNames(asFolder, dash + 1, names);
}

// Undoes the escapes of a desktop-entry string value.
std::string UnescapeValue(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's':
                text += ' ';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                // An unknown escape keeps its backslash, so the quoting of an Exec line, such as
                // \", is still there when the line is split into words.
                text += '\\';
                text += value[i];
        }
    }
    return text;
}

// A desktop entry is a few KiB; a larger file is no entry, and reading it
// would hold the bar.
constexpr std::size_t kLargestEntry = 64 * 1024;

std::optional<std::string> ReadSmallFile(const std::string& path) {
    const OpenedRegularFile opened = OpenRegularFile(path);
    if (opened.fd < 0) return std::nullopt;
    // Refuses by the size known at opening, before any buffer is made or byte read.
    if (std::size_t(opened.info.st_size) > kLargestEntry) {
        close(opened.fd);
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since.
    std::string text(kLargestEntry + 1, '\0');
    std::size_t filled = 0;
    ssize_t got;
    // read may return less than asked for, so it is repeated until the end of the file, an error
    // or a full buffer.
    while (filled < text.size() && (got = read(opened.fd, text.data() + filled, text.size() - filled)) > 0)
        filled += std::size_t(got);
    close(opened.fd);
    if (filled > kLargestEntry) return std::nullopt;
    text.resize(filled);
    return text;
}

// The locale names a localised key may carry, best first: for
// "de_AT.UTF-8@euro" de_AT@euro, de_AT, de@euro, de.
std::vector<std::string> MessageLocales() {
    const char* chosen = nullptr;
    // The first variable that is set and not empty decides alone; the later ones are not looked
    // at.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            chosen = value;
            break;
        }
    }
    if (!chosen) return {};
    std::string locale = chosen;
    std::string modifier;
    if (const std::size_t at = locale.find('@'); at != std::string::npos) {
        // Keeps its '@', so it can be appended as it is.
        modifier = locale.substr(at);
        locale.erase(at);
    }
    if (const std::size_t dot = locale.find('.'); dot != std::string::npos) locale.erase(dot);
    const std::string language = locale.substr(0, locale.find('_'));
    if (language.empty() || language == "C" || language == "POSIX") return {};
    std::vector<std::string> names;
    // Without a country the forms that need one are left out: "de@euro" gives de@euro and de, with
    // no duplicates.
    if (!modifier.empty() && locale != language) names.push_back(locale + modifier);
    if (locale != language) names.push_back(locale);
    if (!modifier.empty()) names.push_back(language + modifier);
    names.push_back(language);
    return names;
}

bool IsFieldCode(char c) { return std::string_view("fFuUdDnNickvm").find(c) != std::string_view::npos; }

}  // namespace

std::optional<std::string> FindDesktopEntry(const std::string& id) {
    if (id.empty() || id.find('/') != std::string::npos) return std::nullopt;
    const std::string fileId = id.ends_with(".desktop") ? id : id + ".desktop";
    std::vector<std::string> names;
    // Each '-' doubles the names to try; ids with many are taken as written.
    if (std::count(fileId.begin(), fileId.end(), '-') <= 6) {
        // At most six dashes, so no more than 2^6 = 64 names to try in each folder.
        RelativeNames(fileId, 0, names);
    } else {
        names.push_back(fileId);
    }
    // Folders form the outer loop: an entry in the user's folder wins over a system one, whichever
    // spelling of the id matches.
    for (const std::string& folder : DataFolders()) {
        for (const std::string& name : names) {
            const std::string file = folder + "/applications/" + name;
            if (IsRegularFile(file)) return file;
        }
    }
    return std::nullopt;
}

std::optional<DesktopEntry> ReadDesktopEntry(const std::string& file) {
    const std::optional<std::string> text = ReadSmallFile(file);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    DesktopEntry entry;
    entry.file = file;
    const std::vector<std::string> locales = MessageLocales();
    // With locales de_AT and de, 3 means no name yet, 2 the plain Name, 1 de and 0 de_AT.
    std::size_t nameRank = locales.size() + 1;  // how good the name found is; lower is better
    bool inMainGroup = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // Other groups, such as an entry's actions, have Name and Exec keys of their own,
            // which must not replace the main ones.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string_view key(line.data(), equals);
        while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
        std::string_view value = std::string_view(line).substr(equals + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (key == "Exec") entry.exec = UnescapeValue(value);
        if (key == "Path") entry.path = UnescapeValue(value);
        if (key == "URL") entry.url = UnescapeValue(value);
        if (key == "Terminal") entry.terminal = value == "true";
        // Taken only while there is no name at all, so a plain Name after a matching translation
        // does not replace it.
        if (key == "Name" && nameRank > locales.size()) {
            entry.name = UnescapeValue(value);
            nameRank = locales.size();
        }
        if (key.starts_with("Name[") && key.ends_with("]")) {
            // Cuts off the 5 characters of "Name[" and the closing bracket: "Name[de]" has 8
            // characters, so 2 are taken from position 5.
            const std::string_view locale = key.substr(5, key.size() - 6);
            const auto match = std::find(locales.begin(), locales.end(), locale);
            const auto rank = std::size_t(match - locales.begin());
            // Only a strictly better rank replaces the name, so the order of the translations in
            // the file does not matter.
            if (match != locales.end() && rank < nameRank) {
                entry.name = UnescapeValue(value);
                nameRank = rank;
            }
        }
    }
    // A file that could be read gives an entry even if it has no main group; then only `file` has
    // been set here.
    return entry;
}

// Makes the argument list for a start without files or URLs, so field codes are removed rather
// than filled in.
std::vector<std::string> DesktopEntryCommand(const std::string& exec) {
    std::vector<std::string> command;
    for (const std::string& word : SplitWords(exec, "\"`$\\")) {
        // Dropped as a whole word, since an emptied one would reach the program as an empty
        // argument: "viewer %U" becomes just viewer.
        if (word.size() == 2 && word[0] == '%' && IsFieldCode(word[1])) continue;  // a code alone
        std::string kept;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Inside a longer word only the code goes: "--file=%f" becomes "--file=" and "100%%"
            // becomes "100%". A '%' at the end of the word has no code after it and is kept.
            if (word[i] == '%' && i + 1 < word.size()) {
                if (word[i + 1] == '%') kept += '%';
                ++i;  // %% is a %, any other code goes
                continue;
            }
            kept += word[i];
        }
        command.push_back(std::move(kept));
    }
    return command;
}

}  // namespace pm::posix
