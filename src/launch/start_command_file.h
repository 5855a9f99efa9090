// STARTPRG.CMD: the command file a WIN-OS/2 launch writes into the program's
// folder and has the command processor carry out.
#pragma once

#include <string>
#include <string_view>

#include "state/settings.h"

namespace pennant {

inline constexpr const char* kStartCommandFile = "STARTPRG.CMD";

// The file's bytes: a drive line when the directory starts with a letter and
// ":", a "cd" line when it is not empty, then the "start" line with no line
// end.
std::string StartCommandFileText(const MenuItem& item, std::string_view arguments);

// The file's full path, in the program's folder.
std::string StartCommandFilePath();

// Writes the text over STARTPRG.CMD in the program's folder; false when the
// file cannot be created or written.
bool WriteStartCommandFile(const std::string& text);

}  // namespace pennant
