// The Time/Date Options dialog (dialog 4): the clock's display mode, the
// hourly chime and its sound file.
#pragma once

#include "clock/clock_state.h"
#include "pm/file_dialog.h"
#include "pm/types.h"
#include "pm/window.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_TIME_DATE_OPTIONS = 4;

// Control ids of dialog 4; the radio buttons are the clock modes 101..107.
inline constexpr USHORT IDC_PLAY_CHIME = 601;
inline constexpr USHORT IDC_CHIME_PATH = 602;
inline constexpr USHORT IDC_FIND_WAVE = 603;
inline constexpr USHORT IDC_TEST_CHIME = 608;
inline constexpr USHORT IDC_TIME_DATE_OK = 1;

// What the dialog works on: the options it sets, the clock it restarts, the
// bar it belongs to and the shared file dialog record.
struct TimeDateOptionsData {
    BarOptions& options;
    ClockState& clock;
    const FrameWindows& bar;
    FILEDLG& fileDialog;
};

// The dialog procedure; WM_INITDLG's mp2 is the TimeDateOptionsData*.
MRESULT TimeDateOptionsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// Opens the dialog modally over the bar (command 16). The options change in
// memory at once; there is no way out without storing them.
void ShowTimeDateOptions(const TimeDateOptionsData& data);

}  // namespace pennant
