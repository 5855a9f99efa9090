#include "choosers/find_file.h"

#include "pm/file_dialog.h"

namespace pennant {

namespace {

// What stays of a chosen file for the next dialog: its directory with the
// trailing '/'; a bare name leaves nothing.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::optional<std::string> FindFile(FILEDLG& shared, HWND owner, const std::string& title, const std::string& pattern) {
    FILEDLG& dialog = shared;
    dialog.fl = FDS_OPEN_DIALOG | FDS_CENTER;
    dialog.pszTitle = title;
    const std::string remembered = dialog.szFullFile;
    dialog.szFullFile = (remembered + pattern).substr(0, CCHMAXPATH - 1);
    if (WinFileDlg(HWND_DESKTOP, owner, dialog) != NULLHANDLE && dialog.lReturn == LONG(DID_OK)) {
        std::string chosen = dialog.szFullFile;
        dialog.szFullFile = DirectoryOf(chosen);
        return chosen;
    }
    dialog.szFullFile = remembered;
    return std::nullopt;
}

}  // namespace pennant
