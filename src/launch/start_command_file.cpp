/*
 * Turns a menu item and its arguments into command file text, and separately writes such text over
 * one fixed file in the program's folder.
 */
#include "launch/start_command_file.h"

#include <cctype>
#include <cstdio>

#include "state/config_location.h"

namespace pennant {

std::string StartCommandFileText(const MenuItem& item, std::string_view arguments) {
    std::string text;
    const std::string_view directory = item.directory;
    if (!directory.empty()) {
        // A directory of C:\GAMES gives "C:" and then "cd C:\GAMES", since cd alone does not
        // change the current drive.
        if (directory.size() >= 2 && std::isalpha(static_cast<unsigned char>(directory[0])) && directory[1] == ':') {
            text += directory[0];
            text += ":\n";
        }
        text += "cd ";
        text += directory;
        text += '\n';
    }
    text += "start /K ";
    if (item.flags & ITEM_MAXIMIZED) {
        text += "/MAX ";
    } else if (item.flags & ITEM_MINIMIZED) {
        text += "/MIN ";
    }
    text += (item.flags & ITEM_FULLSCREEN) ? "/FS " : "/WIN ";
    text += item.program;
    text += ' ';
    text += arguments;
    return text;
}

std::string StartCommandFilePath() { return InProgramFolder(kStartCommandFile); }

bool WriteStartCommandFile(const std::string& text) {
    std::FILE* file = std::fopen(StartCommandFilePath().c_str(), "w");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing flushes the buffer, so a full disk may show only here; fclose comes first so that a
    // short write still closes the file.
    return std::fclose(file) == 0 && written;
}

}  // namespace pennant
