// The standard file dialog. The program keeps one FILEDLG for all its file
// dialogs, so the directory of the last file chosen is where the next one
// starts.
#pragma once

#include <cstddef>
#include <string>

#include "pm/types.h"

inline constexpr ULONG FDS_CENTER = 0x00000001;
inline constexpr ULONG FDS_OPEN_DIALOG = 0x00000100;
inline constexpr ULONG FDS_SAVEAS_DIALOG = 0x00000200;
inline constexpr std::size_t CCHMAXPATH = 260;
inline constexpr ULONG FILEDLG_SIZE = 328;

struct FILEDLG {
    ULONG cbSize = FILEDLG_SIZE;
    ULONG fl = 0;
    LONG lReturn = 0;  // DID_OK when a file was chosen, DID_CANCEL otherwise
    std::string pszTitle;
    // In: the starting directory with a trailing '/' followed by a file name
    // pattern ("/home/me/sounds/*.WAV"). Out: the chosen file's full path.
    // At most CCHMAXPATH - 1 bytes.
    std::string szFullFile;
};

namespace pm {

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // Runs the dialog modally. Returns non-zero when it could be shown
    // (whatever the user chose), NULLHANDLE when not.
    virtual HWND fileDlg(HWND parent, HWND owner, FILEDLG& dialog) = 0;
};

}  // namespace pm

HWND WinFileDlg(HWND parent, HWND owner, FILEDLG& dialog);
