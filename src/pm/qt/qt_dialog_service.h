// Modal dialogs from the templates in resources/: built as PmDialog, run
// with exec() (a nested loop, so timers keep ticking), their procedure fed
// WM_INITDLG, WM_COMMAND, WM_CONTROL and WM_TIMER. Dialogs and their
// controls are windows of the window service, so the window calls
// (position, text, timers, messages) work on them too.
#pragma once

#include <vector>

#include "pm/dialog.h"
#include "resources/dialog_templates.h"

class QWidget;

namespace pm::qt {

class PmDialog;
class QtWindowService;

class QtDialogService final : public pm::DialogService {
  public:
    explicit QtDialogService(QtWindowService& windows);

    // A template found before those of resources/ (tests bring their own).
    void addTemplate(const pennant::DialogTemplate* dialog);

    ULONG dlgBox(HWND parent, HWND owner, PFNWP proc, ULONG dialogId, void* createParams) override;
    bool dismissDlg(HWND dialog, ULONG result) override;
    MRESULT defDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) override;

    bool setDlgItemText(HWND dialog, USHORT id, const std::string& text) override;
    std::string queryDlgItemText(HWND dialog, USHORT id) override;
    bool setTextLimit(HWND dialog, USHORT id, USHORT limit) override;
    bool enableControl(HWND dialog, USHORT id, bool enable) override;
    bool setControlFocus(HWND dialog, USHORT id) override;

    bool checkButton(HWND dialog, USHORT id, USHORT state) override;
    USHORT queryButtonCheckstate(HWND dialog, USHORT id) override;

    SHORT insertLboxItem(HWND dialog, USHORT id, SHORT index, const std::string& text) override;
    bool deleteAllLboxItems(HWND dialog, USHORT id) override;
    SHORT deleteLboxItem(HWND dialog, USHORT id, SHORT index) override;
    SHORT queryLboxCount(HWND dialog, USHORT id) override;
    SHORT queryLboxSelectedItem(HWND dialog, USHORT id) override;
    bool selectLboxItem(HWND dialog, USHORT id, SHORT index, bool select) override;
    std::string queryLboxItemText(HWND dialog, USHORT id, SHORT index) override;
    bool setLboxItemText(HWND dialog, USHORT id, SHORT index, const std::string& text) override;

  private:
    const pennant::DialogTemplate* findTemplate(ULONG id) const;
    PmDialog* dialogOf(HWND dialog);
    QWidget* controlOf(HWND dialog, USHORT id);

    QtWindowService& windows_;
    std::vector<const pennant::DialogTemplate*> extraTemplates_;
};

}  // namespace pm::qt
