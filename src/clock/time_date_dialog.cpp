#include "clock/time_date_dialog.h"

#include "clock/clock_text.h"
#include "clock/clock_timer.h"
#include "clock/find_wave_file.h"
#include "clock/sound_player.h"
#include "pm/dialog.h"
#include "pm/window.h"

namespace pennant {

namespace {

constexpr USHORT kChimePathLimit = 260;
constexpr const char* kFindTitle = "Pennant - Find a Hourly Chime .WAV file";

State* StateOf(HWND dialog) { return static_cast<State*>(WinQueryWindowPtr(dialog)); }

// The id of the first checked mode button after 101; 101 when none is.
int ReadClockMode(HWND dialog) {
    for (int mode = CLOCK_TIME; mode <= CLOCK_INTL_TIME_DATE; ++mode) {
        if (WinQueryButtonCheckstate(dialog, USHORT(mode)) == BST_CHECKED) return mode;
    }
    return CLOCK_NONE;
}

void RestartClock(State& state) {
    StopMinuteTimer(state);
    StartMinuteTimer(state);
}

void InitDialog(HWND dialog, State& state) {
    CenterDialog(dialog);
    WinCheckButton(dialog, USHORT(state.options.clockMode), BST_CHECKED);
    WinCheckButton(dialog, IDC_PLAY_CHIME, state.options.chimeEnabled != 0 ? BST_CHECKED : BST_UNCHECKED);
    WinSetDlgItemTextLimit(dialog, IDC_CHIME_PATH, kChimePathLimit);
    WinSetDlgItemText(dialog, IDC_CHIME_PATH, state.options.chimePath.str());
}

// Any control's notification: the bar's clock follows the mode at once.
void FollowMode(HWND dialog, State& state) {
    state.options.clockMode = ReadClockMode(dialog);
    RestartClock(state);
    UpdateClockText(state, state.bar.menu);
}

void FindChimeFile(HWND dialog, State& state) {
    if (const auto chosen = FindWaveFile(state, dialog, kFindTitle)) {
        state.options.chimePath = *chosen;
        WinSetDlgItemText(dialog, IDC_CHIME_PATH, state.options.chimePath.str());
    }
}

void TestChime(HWND dialog, State& state) {
    state.options.chimePath = WinQueryDlgItemText(dialog, IDC_CHIME_PATH);
    PlaySoundFile(NULLHANDLE, state.options.chimePath.c_str());
}

// OK, Enter and Esc alike: every choice is kept.
void StoreAndClose(HWND dialog, State& state) {
    state.options.clockMode = ReadClockMode(dialog);
    state.options.chimeEnabled = WinQueryButtonCheckstate(dialog, IDC_PLAY_CHIME) == BST_CHECKED ? 1 : 0;
    RestartClock(state);
    state.options.chimePath = WinQueryDlgItemText(dialog, IDC_CHIME_PATH);
    WinDismissDlg(dialog, 1);
}

}  // namespace

MRESULT TimeDateOptionsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        State* state = reinterpret_cast<State*>(mp2);
        WinSetWindowPtr(dialog, state);
        if (state) InitDialog(dialog, *state);
        return 0;
    }
    State* state = StateOf(dialog);
    if (!state) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_CONTROL:
            FollowMode(dialog, *state);
            return 0;
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case IDC_FIND_WAVE:
                    FindChimeFile(dialog, *state);
                    break;
                case IDC_TEST_CHIME:
                    TestChime(dialog, *state);
                    break;
                default:
                    StoreAndClose(dialog, *state);
                    break;
            }
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

void ShowTimeDateOptions(State& state) {
    WinDlgBox(HWND_DESKTOP, state.bar.frame, TimeDateOptionsDlgProc, DLG_TIME_DATE_OPTIONS, &state);
}

}  // namespace pennant
