#include "clock/clock_timer.h"

#include "clock/clock_text.h"
#include "clock/sound_player.h"
#include "pm/local_time.h"
#include "pm/minute_timer.h"
#include "scheduler/reminders.h"

namespace pennant {

namespace {

bool IsDateOnly(int mode) { return mode == CLOCK_DATE || mode == CLOCK_INTL_DATE; }

void RefreshClock(State& state, const std::tm& now) {
    const int mode = state.options.clockMode;
    if (mode == CLOCK_NONE) return;
    // The date changes only in the first minute of an hour (midnight's).
    if (IsDateOnly(mode) && now.tm_min != 0) return;
    UpdateClockText(state, state.bar.menu);
}

void PlayHourlyChime(State& state, const std::tm& now) {
    if (now.tm_min == 30) state.chimePlayed = 0;
    if (state.chimePlayed == 0 && now.tm_min == 0 && state.options.chimeEnabled != 0) {
        state.chimePlayed = 1;
        PlaySoundFile(state, state.options.chimePath.c_str());
    }
}

}  // namespace

void StartMinuteTimer(State& state) {
    const std::tm now = QueryLocalTime();
    state.clockFirstTick = 0;
    // At :00 exactly the first tick is a whole minute away.
    const ULONG firstDelay = ULONG(60 - now.tm_sec) * 1000;
    state.clockTimerId = WinStartMinuteTimer(state.bar.client, CLOCK_TIMER, firstDelay);
}

void StopMinuteTimer(State& state) {
    if (state.clockTimerId != 0) WinStopMinuteTimer(state.bar.client, state.clockTimerId);
}

void OnClockTimer(State& state) {
    if (state.clockFirstTick == 0) {
        WinStopMinuteTimer(state.bar.client, state.clockTimerId);
        state.clockTimerId = WinStartMinuteTimer(state.bar.client, CLOCK_TIMER, MINUTE_MS);
        state.clockFirstTick = 1;
    }
    OnMinuteTick(state);
}

void OnMinuteTick(State& state) {
    const std::tm now = QueryLocalTime();
    RefreshClock(state, now);
    PlayHourlyChime(state, now);
    CheckDueReminders(state, now.tm_hour, now.tm_min, now.tm_mon, now.tm_mday, now.tm_year);
}

}  // namespace pennant
