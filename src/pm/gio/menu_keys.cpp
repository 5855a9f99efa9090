/*
 * Turns a desktop entry into the facts a menu needs, in two steps. MenuLines cuts the file's text
 * down to the wanted lines of the main group; once GLib has parsed these, ReadMenuKeys rejects
 * entries that cannot be used and fills in the facts. The two are tied by kMenuKeys: a key read in
 * the second step but missing from that list would look absent in text cut by the first.
 */
#include "pm/gio/menu_keys.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pm::gio {

namespace {

constexpr const char* kGroup = "Desktop Entry";

struct StringFree {
    void operator()(char* text) const { g_free(text); }
};
using OwnedString = std::unique_ptr<char, StringFree>;

// Looks for the key first, so that an absent one costs no error object; a value GLib cannot give
// as a string also comes back as nothing.
std::optional<std::string> Value(GKeyFile* keys, const char* key) {
    if (!g_key_file_has_key(keys, kGroup, key, nullptr)) return std::nullopt;
    const OwnedString value(g_key_file_get_string(keys, kGroup, key, nullptr));
    if (!value) return std::nullopt;
    return std::string(value.get());
}

bool IsTrue(GKeyFile* keys, const char* key) { return Value(keys, key).value_or("") == "true"; }

// Empty items are dropped, so "A;;B;" gives A and B, and an absent key gives an empty list.
std::vector<std::string> List(const std::optional<std::string>& value) {
    std::vector<std::string> items;
    std::string current;
    for (const char c : value.value_or("")) {
        if (c == ';') {
            if (!current.empty()) items.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) items.push_back(current);
    return items;
}

// The Name in the first of the user's languages that has one (GLib's order
// of LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else the plain one.
std::string LocalisedName(GKeyFile* keys) {
    for (const char* const* language = g_get_language_names(); *language; ++language) {
        // "C" stands for untranslated text, which is the plain Name below.
        if (std::strcmp(*language, "C") == 0) break;
        const std::string key = "Name[" + std::string(*language) + "]";
        if (std::optional<std::string> name = Value(keys, key.c_str()); name && !name->empty()) return *name;
    }
    return Value(keys, "Name").value_or("");
}

// An empty name asks for no program and so passes; this lets an entry without TryExec through.
bool ProgramExists(const std::string& program) {
    if (program.empty()) return true;
    const OwnedString found(g_find_program_in_path(program.c_str()));
    return found != nullptr;
}

// The Exec line's program, as the shell rules of the entry split it.
bool ExecProgramExists(const std::optional<std::string>& exec) {
    if (!exec || exec->empty()) return true;
    int argc = 0;
    char** argv = nullptr;
    // A line the shell rules cannot split, such as one with an unclosed quote, counts as a missing
    // program.
    if (!g_shell_parse_argv(exec->c_str(), &argc, &argv, nullptr)) return false;
    const bool exists = argc > 0 && ProgramExists(argv[0]);
    g_strfreev(argv);
    return exists;
}

// As GIO decides it: the first desktop of XDG_CURRENT_DESKTOP named in
// either list decides; without one, only an entry without OnlyShowIn shows.
bool ShownOnThisDesktop(GKeyFile* keys) {
    const std::vector<std::string> only = List(Value(keys, "OnlyShowIn"));
    const std::vector<std::string> not_ = List(Value(keys, "NotShowIn"));
    const char* current = std::getenv("XDG_CURRENT_DESKTOP");
    std::string desktops = current ? current : "";
    // XDG_CURRENT_DESKTOP is split by colons, the entry's lists by semicolons; after the swap List
    // serves both.
    for (char& c : desktops)
        if (c == ':') c = ';';
    // The user's desktops form the outer loop, so the earlier one wins: for "A:B", an entry with
    // NotShowIn=A and OnlyShowIn=B is not shown.
    for (const std::string& desktop : List(desktops)) {
        for (const std::string& name : only)
            if (name == desktop) return true;
        for (const std::string& name : not_)
            if (name == desktop) return false;
    }
    return only.empty();
}

// Must name each key that ReadMenuKeys looks up.
constexpr std::string_view kMenuKeys[] = {"Type",      "Name",       "Icon",      "Categories", "Hidden",
                                          "NoDisplay", "OnlyShowIn", "NotShowIn", "TryExec",    "Exec"};

bool IsMenuKey(std::string_view line) {
    // Cutting at '[' as well as '=' makes "Name[de]=Rechner" count as Name, which keeps the
    // translations for LocalisedName to choose from.
    std::string_view key = line.substr(0, line.find_first_of("=["));
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    for (const std::string_view menuKey : kMenuKeys)
        if (key == menuKey) return true;
    return false;
}

}  // namespace

std::string MenuLines(std::string_view contents) {
    std::string kept;
    bool inMainGroup = false;
    while (!contents.empty()) {
        const std::size_t end = contents.find('\n');
        const std::string_view line = contents.substr(0, end);
        // A last line without a newline has no end to step over, so the rest is removed whole and
        // the loop stops.
        contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            if (inMainGroup) break;  // the main group is over
            // Trailing blanks and a carriage return after the header are tolerated; another group
            // coming first gives an empty result.
            if (line.substr(0, line.find_last_not_of(" \r") + 1) != "[Desktop Entry]") return {};
            inMainGroup = true;
        } else if (!inMainGroup || !IsMenuKey(line)) {
            continue;
        }
        kept.append(line);
        kept.push_back('\n');
    }
    return kept;
}

std::optional<DesktopEntryFacts> ReadMenuKeys(GKeyFile* keys) {
    const OwnedString start(g_key_file_get_start_group(keys));
    if (!start || std::strcmp(start.get(), kGroup) != 0) return std::nullopt;
    // An absent Type compares unequal to "Application", so such an entry is refused too.
    if (Value(keys, "Type") != "Application" || IsTrue(keys, "Hidden")) return std::nullopt;
    if (!ProgramExists(Value(keys, "TryExec").value_or("")) || !ExecProgramExists(Value(keys, "Exec")))
        return std::nullopt;
    DesktopEntryFacts facts;
    facts.name = LocalisedName(keys);
    facts.icon = Value(keys, "Icon").value_or("");
    facts.categories = List(Value(keys, "Categories"));
    // An entry not to be shown still yields its facts; only this flag tells the caller to leave it
    // out of a menu.
    facts.shown = !IsTrue(keys, "NoDisplay") && ShownOnThisDesktop(keys);
    return facts;
}

}  // namespace pm::gio
