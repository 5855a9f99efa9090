/*
 * Ties one reminder to a user-menu item or unties it. InitChooser fills the list from
 * LaunchChoiceLines and notes whether the reminder was a launch on opening; OK or an entered line
 * runs StoreAndClose, which turns the selected text back into a menu and item position. The record
 * is written there alone, so other ways out leave it as it was.
 */
#include "scheduler/launch_item_dialog.h"

#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/message_box.h"
#include "pm/window.h"
#include "scheduler/launch_choices.h"

namespace pennant {

namespace {

// Lives on ShowLaunchItemChooser's stack while the dialog runs; reminder refers to the table's own
// record, not a copy.
struct Chooser {
    const Scheduling& sched;
    Reminder& reminder;
    bool wasLaunch = false;
};

void InitChooser(HWND dialog, Chooser& chooser) {
    CenterDialog(dialog);
    const Reminder& r = chooser.reminder;
    chooser.wasLaunch = (r.flags & REMIND_LAUNCH) != 0;
    WinDeleteAllLboxItems(dialog, IDC_LAUNCH_CHOICES);
    for (const std::string& line : LaunchChoiceLines(chooser.sched.settings)) {
        WinInsertLboxItem(dialog, IDC_LAUNCH_CHOICES, LIT_END, line);
    }
    WinCheckButton(dialog, IDC_LAUNCH_CHECK, BST_UNCHECKED);
    if (!chooser.wasLaunch) return;
    // A target the menus no longer hold selects nothing.
    if (const auto line = LaunchChoiceLineOf(chooser.sched.settings, r.menuIndex, r.itemIndex)) {
        WinSelectLboxItem(dialog, IDC_LAUNCH_CHOICES, SHORT(*line), 1);
    }
    WinCheckButton(dialog, IDC_LAUNCH_CHECK, BST_CHECKED);
}

void StoreAndClose(HWND dialog, Chooser& chooser) {
    Reminder& r = chooser.reminder;
    if (WinQueryButtonCheckstate(dialog, IDC_LAUNCH_CHECK) == BST_CHECKED) {
        const SHORT line = WinQueryLboxSelectedItem(dialog, IDC_LAUNCH_CHOICES);
        // With no selection the text is empty and lacks the item prefix, so it is refused just
        // like a menu's line.
        const std::string text =
            line == LIT_NONE ? std::string() : WinQueryLboxItemText(dialog, IDC_LAUNCH_CHOICES, line);
        const auto target = LaunchTargetOfLine(chooser.sched.settings, text);
        if (!target) {
            WinMessageBox(HWND_DESKTOP, chooser.sched.bar.frame, kNotAnItemText, kNotAnItemTitle, 0,
                          MB_MOVEABLE | MB_ERROR | MB_OK);
            // The dialog stays open with the reminder untouched, since the target is checked
            // before the first write.
            return;
        }
        r.flags |= REMIND_LAUNCH;
        r.menuIndex = std::uint8_t(target->menuIndex);
        r.itemIndex = std::uint8_t(target->itemIndex);
    } else if (chooser.wasLaunch) {
        // A reminder that was already text when the dialog opened skips this branch and keeps its
        // text.
        r.flags &= std::uint8_t(~REMIND_LAUNCH);
        r.text = "";
    }
    WinDismissDlg(dialog, 1);
}

MRESULT LaunchItemDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Chooser* chooser = DialogData<Chooser>(dialog, msg, mp2);
    if (msg == WM_INITDLG) {
        if (chooser) InitChooser(dialog, *chooser);
        return 0;
    }
    if (!chooser) return WinDefDlgProc(dialog, msg, mp1, mp2);
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == IDC_LAUNCH_CHOICES) {
        const USHORT code = SHORT2FROMMP(mp1);
        // The box must be checked before StoreAndClose reads it, or an entered line would not be
        // stored as the target.
        if (code == LN_SELECT || code == LN_ENTER) WinCheckButton(dialog, IDC_LAUNCH_CHECK, BST_CHECKED);
        if (code == LN_ENTER) StoreAndClose(dialog, *chooser);
        return 0;
    }
    if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == IDC_LAUNCH_OK) {
        StoreAndClose(dialog, *chooser);
        return 0;
    }
    // Esc and the window's close change nothing.
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace

void ShowLaunchItemChooser(const Scheduling& sched, int slot, HWND owner) {
    // The slot must lie within the table; an empty one opens no dialog.
    Reminder* reminder = sched.settings.reminders.entries[slot].get();
    if (!reminder) return;
    Chooser chooser{sched, *reminder};
    DlgBoxWithData(HWND_DESKTOP, owner, LaunchItemDlgProc, DLG_LAUNCH_ITEM, chooser);
}

}  // namespace pennant
