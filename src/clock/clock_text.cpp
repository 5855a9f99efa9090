#include "clock/clock_text.h"

#include "pm/local_time.h"
#include "pm/window.h"

namespace pennant {

namespace {

// Each part of the text is formatted into a buffer of this size; the whole
// text holds at most 63 characters.
constexpr std::size_t kPartBuffer = 24;
constexpr std::size_t kTextBuffer = 64;

void BlankLeadingZero(std::string& text) {
    if (!text.empty() && text.front() == '0') text.front() = ' ';
}

// " 9:05 AM  " : the hour without its leading zero.
std::string TwelveHourTime(const std::tm& time) {
    std::string hour = FormatTime("%I", time, kPartBuffer);
    BlankLeadingZero(hour);
    return hour + FormatTime(":%M %p  ", time, kPartBuffer);
}

// "March 5, 1994  " : exactly one blank between the month and the day.
std::string MonthNameDate(const std::tm& time) {
    const std::string month = FormatTime("%B", time, kPartBuffer);
    std::string day = FormatTime("%d, %Y  ", time, kPartBuffer);
    if (!day.empty() && day.front() == '0') {
        day.front() = ' ';
        return month + day;
    }
    return month + " " + day;
}

// " 9:05  5 March 1994  " : two blanks between the time and the date.
std::string InternationalTimeAndDate(const std::tm& time) {
    std::string clock = FormatTime("%H:%M ", time, kPartBuffer);
    std::string date = FormatTime("%d %B %Y  ", time, kPartBuffer);
    BlankLeadingZero(clock);
    if (!date.empty() && date.front() == '0') {
        date.front() = ' ';
    } else {
        clock += " ";
    }
    return clock + date;
}

}  // namespace

std::string ClockText(int mode, const std::tm& time) {
    std::string text;
    switch (mode) {
        case CLOCK_TIME:
            text = TwelveHourTime(time);
            break;
        case CLOCK_DATE:
            text = MonthNameDate(time);
            break;
        case CLOCK_TIME_DATE:
            text = TwelveHourTime(time) + " " + MonthNameDate(time);
            break;
        case CLOCK_INTL_TIME:
            text = FormatTime("%H:%M  ", time, kTextBuffer);
            break;
        case CLOCK_INTL_DATE:
            text = FormatTime("%d %B %Y  ", time, kTextBuffer);
            break;
        case CLOCK_INTL_TIME_DATE:
            text = InternationalTimeAndDate(time);
            break;
        default:
            break;
    }
    BlankLeadingZero(text);
    if (text.size() > kTextBuffer - 1) text.resize(kTextBuffer - 1);
    return text;
}

void UpdateClockText(const BarOptions& options, HWND menu) {
    WinSetMenuItemText(menu, CLOCK_ITEM_ID, ClockText(options.clockMode, QueryLocalTime()));
}

void RefreshClockText(const BarOptions& options, HWND menu, const std::tm& now) {
    const int mode = options.clockMode;
    if (mode == CLOCK_NONE) return;
    // The date changes only in the first minute of an hour (midnight's).
    const bool dateOnly = mode == CLOCK_DATE || mode == CLOCK_INTL_DATE;
    if (dateOnly && now.tm_min != 0) return;
    UpdateClockText(options, menu);
}

}  // namespace pennant
