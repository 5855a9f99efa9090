// The programs that carry out the session types this system has no own
// form of: a terminal emulator for text-mode programs and the command shell,
// DOSBox for DOS programs, Wine for Windows programs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pm/types.h"

namespace pm::posix {

// The terminal emulator's command words (its program first, resolved):
// $TERMINAL (split into words) when it names an installed program, then
// x-terminal-emulator, then xterm. Nothing when none is installed.
std::optional<std::vector<std::string>> FindTerminal();

// The terminal's own options for a session type and PgmControl: full screen,
// maximised or minimised. Only the xterm family is known to take them.
std::vector<std::string> TerminalWindowOptions(const std::string& terminalProgram, USHORT sessionType,
                                               USHORT pgmControl);

// The terminal's own option giving its window `title`, for the terminals
// known to take one; nothing for the others.
std::vector<std::string> TerminalTitleOptions(const std::string& terminalProgram, const std::string& title);

}  // namespace pm::posix
