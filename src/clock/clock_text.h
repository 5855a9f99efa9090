// The clock item of the bar: its text in each of the seven display modes.
#pragma once

#include <ctime>
#include <string>

#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr USHORT CLOCK_ITEM_ID = 999;

// The clock text for `mode` (101..107) at `time`; empty for 101 and for
// unknown modes.
std::string ClockText(int mode, const std::tm& time);

// Sets item 999 of `menu` to the clock text for the current mode and the
// local time now, even when the text is empty.
void UpdateClockText(const BarOptions& options, HWND menu);

// A minute tick's refresh of the clock item of the bar's `menu` at `now`: none in mode
// 101, and the date-only modes only in the first minute of an hour.
void RefreshClockText(const BarOptions& options, HWND menu, const std::tm& now);

}  // namespace pennant
