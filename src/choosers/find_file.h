// Asks for a file in the program's one file dialog, which starts in the
// directory of the last file chosen in any file dialog of the program.
#pragma once

#include <optional>
#include <string>

#include "pm/file_dialog.h"
#include "pm/types.h"

namespace pennant {

// Runs the file dialog owned by `owner` with `title`, showing the files that
// match `pattern` ("*.WAV"). On a choice, returns the chosen path and keeps
// its directory (with the trailing '/') in `shared`, the record every file
// dialog of the program starts from, for the next file dialog. Cancelled
// or failed: nothing, and the remembered directory stays as it was.
std::optional<std::string> FindFile(FILEDLG& shared, HWND owner, const std::string& title, const std::string& pattern);

}  // namespace pennant
