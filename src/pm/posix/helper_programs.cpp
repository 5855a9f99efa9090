/*
 * Finds an installed terminal emulator and works out the options it takes for window state and
 * title. FindTerminal gives the command words with the program's path first; the two option
 * functions take that path, follow links to the real program's name and choose by it. An unknown
 * terminal gets no options.
 */
#include "pm/posix/helper_programs.h"

#include <climits>
#include <cstdlib>

#include "pm/posix/spawn.h"
#include "pm/session.h"
#include "pm/word_split.h"

namespace pm::posix {

namespace {

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// x-terminal-emulator is a link to the real terminal; its options are the
// real one's.
std::string RealProgramName(const std::string& program) {
    char resolved[PATH_MAX];
    // realpath fails when the path does not exist, for instance for a bare name not in the current
    // folder; the name as given is used then.
    if (realpath(program.c_str(), resolved)) return BaseName(resolved);
    return BaseName(program);
}

bool IsXtermFamily(const std::string& name) {
    return name == "xterm" || name == "uxterm" || name == "lxterm" || name == "koi8rxterm";
}

// The option that sets the window title, by terminal: empty when the
// terminal is not known to take one.
std::string TitleOption(const std::string& name) {
    static const std::pair<const char*, const char*> known[] = {
        {"rxvt", "-T"},       {"urxvt", "-T"},         {"rxvt-unicode", "-T"},   {"alacritty", "-T"},
        {"kitty", "-T"},      {"terminator", "-T"},    {"xfce4-terminal", "-T"}, {"st", "-t"},
        {"lxterminal", "-t"}, {"mate-terminal", "-t"},
    };
    if (IsXtermFamily(name)) return "-T";
    for (const auto& [terminal, option] : known) {
        if (name == terminal) return option;
    }
    return {};
}

}  // namespace

std::optional<std::vector<std::string>> FindTerminal() {
    std::vector<std::vector<std::string>> candidates;
    if (const char* terminal = std::getenv("TERMINAL"); terminal && *terminal) {
        candidates.push_back(SplitWords(terminal));
    }
    candidates.push_back({"x-terminal-emulator"});
    candidates.push_back({"xterm"});
    for (std::vector<std::string>& words : candidates) {
        // words[0] below needs at least one word, and $TERMINAL is the only candidate that might
        // have none.
        if (words.empty()) continue;
        if (std::optional<std::string> program = FindProgram(words[0])) {
            // Only the program is replaced; further words of $TERMINAL stay as its arguments.
            words[0] = *program;
            return words;
        }
    }
    return std::nullopt;
}

std::vector<std::string> TerminalWindowOptions(const std::string& terminalProgram, USHORT sessionType,
                                               USHORT pgmControl) {
    if (!IsXtermFamily(RealProgramName(terminalProgram))) return {};
    // At most one option is given: the session type goes before the control bits, and maximised
    // before minimised if both are set.
    if (sessionType == SSF_TYPE_FULLSCREEN || sessionType == SSF_TYPE_VDM) return {"-fullscreen"};
    if (pgmControl & SSF_CONTROL_MAXIMIZE) return {"-maximized"};
    if (pgmControl & SSF_CONTROL_MINIMIZE) return {"-iconic"};
    return {};
}

std::vector<std::string> TerminalTitleOptions(const std::string& terminalProgram, const std::string& title) {
    if (title.empty()) return {};
    const std::string option = TitleOption(RealProgramName(terminalProgram));
    if (option.empty()) return {};
    // Two separate words, so a title with spaces stays one argument.
    return {option, title};
}

}  // namespace pm::posix
