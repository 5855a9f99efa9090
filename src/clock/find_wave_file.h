// Asks for a .WAV file in the program's shared file dialog, which starts in
// the directory of the last file chosen in any file dialog of the program.
#pragma once

#include <optional>
#include <string>

#include "pm/file_dialog.h"
#include "pm/types.h"

namespace pennant {

// Runs the file dialog owned by `owner` with `title` and the "*.WAV" pattern.
// On a choice, returns the chosen path and keeps its directory (with the
// trailing '/') in `shared` for the next file dialog. Cancelled or failed: nothing, and
// the remembered directory stays as it was.
std::optional<std::string> FindWaveFile(FILEDLG& shared, HWND owner, const std::string& title);

}  // namespace pennant
