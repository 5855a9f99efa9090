/*
 * Reads a command file line by line and gathers its "cd" and "start" lines into one
 * CommandFileStart. TakeWord does the splitting: it cuts a word off the front of a view and leaves
 * the rest, so ReadCommandFile can take the command and hand what follows to ReadStartLine. The
 * views point into the current line and are copied into strings before the next one is read.
 */
#include "pm/posix/command_file.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "pm/word_split.h"

namespace pm::posix {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

// The first word of `text` (in double quotes when it starts with one) and
// what follows it.
std::string_view TakeWord(std::string_view& text) {
    text = TrimLeft(text);
    std::size_t end = 0;
    std::string_view word;
    if (!text.empty() && text.front() == '"') {
        end = text.find('"', 1);
        // With a closing quote at `end`, the word lies between the quotes: for "ab" followed by c,
        // end is 3, the word is ab, and the blank and c remain. Without one, the word runs to the
        // end of the text.
        word = text.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
        end = end == std::string_view::npos ? text.size() : end + 1;
    } else {
        while (end < text.size() && !IsBlank(text[end])) ++end;
        word = text.substr(0, end);
    }
    text.remove_prefix(end);
    return word;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for negative values, which a plain char above 127
        // may have.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The options of the command processor's "start"; any other word that
// begins with '/' is a program's path.
bool IsStartOption(std::string_view word) {
    for (std::string_view option :
         {"/K", "/C", "/N", "/F", "/B", "/I", "/MAX", "/MIN", "/FS", "/WIN", "/PM", "/DOS", "/INV", "/PGM"}) {
        if (EqualsIgnoringCase(word, option)) return true;
    }
    return false;
}

// "start [/options] program arguments"; false when no program is named.
bool ReadStartLine(std::string_view rest, CommandFileStart& start) {
    while (true) {
        // Tries the next word on a copy, so that a word that is no option is still in `rest` to be
        // taken as the program. An empty word is no option either, which ends the loop on an empty
        // line.
        std::string_view probe = rest;
        const std::string_view word = TakeWord(probe);
        if (!IsStartOption(word)) break;
        if (EqualsIgnoringCase(word, "/MAX")) start.maximized = true;
        if (EqualsIgnoringCase(word, "/MIN")) start.minimized = true;
        if (EqualsIgnoringCase(word, "/FS")) start.fullScreen = true;
        rest = probe;
    }
    start.program = std::string(TakeWord(rest));
    start.arguments = SplitWords(rest);
    return !start.program.empty();
}

}  // namespace

std::optional<CommandFileStart> ReadCommandFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    CommandFileStart start;
    bool started = false;
    std::string line;
    while (std::getline(file, line)) {
        // The file is opened as binary, so the carriage return of a CR LF line end is still there.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string_view rest = TrimLeft(line);
        const std::string_view command = TakeWord(rest);
        if (EqualsIgnoringCase(command, "cd")) {
            // The whole rest of the line, so a folder name with blanks needs no quotes.
            start.folder = std::string(TrimLeft(rest));
        } else if (EqualsIgnoringCase(command, "start")) {
            started = ReadStartLine(rest, start);
        }
    }
    if (!started) return std::nullopt;
    return start;
}

}  // namespace pm::posix
