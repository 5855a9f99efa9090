// WinFileDlg as a QFileDialog that starts in the directory of the FILEDLG's
// full-file field and shows the files matching its pattern.
#pragma once

#include "pm/file_dialog.h"

namespace pm::qt {

class FileDialogService : public pm::FileDialogService {
  public:
    HWND fileDlg(HWND parent, HWND owner, FILEDLG& dialog) override;
};

}  // namespace pm::qt
