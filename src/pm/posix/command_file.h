// The command file of a WIN-OS/2 start ("cd" and "start" lines), read the
// way the command processor would carry it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pm::posix {

struct CommandFileStart {
    std::string folder;  // from the last "cd" line; empty when there is none
    bool maximized = false;
    bool minimized = false;
    bool fullScreen = false;
    std::string program;
    std::vector<std::string> arguments;
};

// The start the file's lines describe. A drive line ("D:") has nothing to
// act on here. The program is the first word after the options, taken as
// written (or in double quotes); the arguments are split into words. Nothing
// when the file cannot be read or has no "start" line naming a program.
std::optional<CommandFileStart> ReadCommandFile(const std::string& path);

}  // namespace pm::posix
