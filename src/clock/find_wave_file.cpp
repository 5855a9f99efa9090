/*
 * Narrows the shared file dialog to wave files by giving FindFile a fixed pattern.
 */
#include "clock/find_wave_file.h"

#include "choosers/find_file.h"

namespace pennant {

std::optional<std::string> FindWaveFile(FILEDLG& shared, HWND owner, const std::string& title) {
    return FindFile(shared, owner, title, "*.WAV");
}

}  // namespace pennant
