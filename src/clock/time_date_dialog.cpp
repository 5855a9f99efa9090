/*
 * Runs a modal dialog that writes straight into the options it was given and keeps no copy to go
 * back to. A control notification reads the mode buttons, restarts the minute timer and sets the
 * clock item, so the bar shows the choice while the dialog is still open. The typed chime path is
 * stored by the test and by closing, the chime switch by closing alone.
 */
#include "clock/time_date_dialog.h"

#include "clock/clock_text.h"
#include "clock/clock_timer.h"
#include "clock/find_wave_file.h"
#include "clock/sound_player.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/window.h"

namespace pennant {

namespace {

constexpr USHORT kChimePathLimit = 260;
constexpr const char* kFindTitle = "Pennant - Find a Hourly Chime .WAV file";

// The id of the first checked mode button after 101; 101 when none is.
int ReadClockMode(HWND dialog) {
    // The button ids are the mode values themselves, so a checked button 103 means mode 103.
    for (int mode = CLOCK_TIME; mode <= CLOCK_INTL_TIME_DATE; ++mode) {
        if (WinQueryButtonCheckstate(dialog, USHORT(mode)) == BST_CHECKED) return mode;
    }
    return CLOCK_NONE;
}

// The stop has to come first: it needs the id of the running timer, which StartMinuteTimer
// overwrites.
void RestartClock(const TimeDateOptionsData& data) {
    StopMinuteTimer(data.clock, data.bar.client);
    StartMinuteTimer(data.clock, data.bar.client);
}

void InitDialog(HWND dialog, const TimeDateOptionsData& data) {
    CenterDialog(dialog);
    WinCheckButton(dialog, USHORT(data.options.clockMode), BST_CHECKED);
    WinCheckButton(dialog, IDC_PLAY_CHIME, data.options.chimeEnabled != 0 ? BST_CHECKED : BST_UNCHECKED);
    WinSetDlgItemTextLimit(dialog, IDC_CHIME_PATH, kChimePathLimit);
    WinSetDlgItemText(dialog, IDC_CHIME_PATH, data.options.chimePath.str());
}

// Any control's notification: the bar's clock follows the mode at once.
void FollowMode(HWND dialog, const TimeDateOptionsData& data) {
    data.options.clockMode = ReadClockMode(dialog);
    RestartClock(data);
    UpdateClockText(data.options, data.bar.menu);
}

void FindChimeFile(HWND dialog, const TimeDateOptionsData& data) {
    // A cancelled dialog returns nothing, and then both the stored path and the field stay as they
    // are.
    if (const auto chosen = FindWaveFile(data.fileDialog, dialog, kFindTitle)) {
        data.options.chimePath = *chosen;
        WinSetDlgItemText(dialog, IDC_CHIME_PATH, data.options.chimePath.str());
    }
}

void TestChime(HWND dialog, const TimeDateOptionsData& data) {
    // Stores the typed path before playing, so the test plays what the field shows; an empty field
    // gives the note alarm.
    data.options.chimePath = WinQueryDlgItemText(dialog, IDC_CHIME_PATH);
    PlaySoundFile(NULLHANDLE, data.options.chimePath.c_str());
}

// OK, Enter and Esc alike: every choice is kept.
void StoreAndClose(HWND dialog, const TimeDateOptionsData& data) {
    data.options.clockMode = ReadClockMode(dialog);
    data.options.chimeEnabled = WinQueryButtonCheckstate(dialog, IDC_PLAY_CHIME) == BST_CHECKED ? 1 : 0;
    RestartClock(data);
    // A path typed by hand reaches the options only here and in TestChime.
    data.options.chimePath = WinQueryDlgItemText(dialog, IDC_CHIME_PATH);
    WinDismissDlg(dialog, 1);
}

}  // namespace

MRESULT TimeDateOptionsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const TimeDateOptionsData* data = DialogData<const TimeDateOptionsData>(dialog, msg, mp2);
    // Without the data, as before WM_INITDLG has delivered the pointer, only the default handling
    // is possible.
    if (!data) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            InitDialog(dialog, *data);
            return 0;
        case WM_CONTROL:
            FollowMode(dialog, *data);
            return 0;
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case IDC_FIND_WAVE:
                    FindChimeFile(dialog, *data);
                    break;
                case IDC_TEST_CHIME:
                    TestChime(dialog, *data);
                    break;
                default:
                    // Any command other than the two buttons above lands here, so it stores the
                    // choices and closes the dialog.
                    StoreAndClose(dialog, *data);
                    break;
            }
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

void ShowTimeDateOptions(const TimeDateOptionsData& data) {
    DlgBoxWithData(HWND_DESKTOP, data.bar.frame, TimeDateOptionsDlgProc, DLG_TIME_DATE_OPTIONS, data);
}

}  // namespace pennant
