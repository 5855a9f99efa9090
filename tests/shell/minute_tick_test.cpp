// The minute timer and the work of each tick, on a clock the test sets.
#include "shell/minute_tick.h"

#include <gtest/gtest.h>

#include "clock/clock_text.h"
#include "clock/clock_timer.h"
#include "pm/services.h"
#include "shell/program.h"
#include "support/fake_clock_services.h"
#include "support/fake_platform.h"
#include "support/recording_windows.h"

namespace pennant {
namespace {

// Both handles need more than 32 bits, so one cut to 32 bits on its way to a service would no
// longer compare equal.
constexpr HWND kClient = 0x1'0000'0002;
constexpr HWND kMenuBar = 0x1'0000'0003;

class ClockTimerTest : public testing::Test {
  protected:
    ClockTimerTest() {
        services_.windows = &windows;
        services_.localTime = &time;
        services_.minuteTimer = &timer;
        services_.sound = &sound;
        services_.messageBox = &boxes;
        // Installed once every pointer is set. scoped_ is declared last and so goes first, while
        // the fakes its services point to are still alive.
        scoped_.emplace(services_);
        state.bar.windows.client = kClient;
        state.bar.windows.menu = kMenuBar;
        state.settings.options.chimePath = "/usr/share/pennant/CHIME.WAV";
    }

    // A tick at hh:mm of 1 April 2024, as the timer delivers it.
    void TickAt(int hour, int minute) {
        // The tick carries no time: OnClockTimer reads the clock through the services, so the
        // clock has to be set first.
        time.set(2024, 4, 1, hour, minute, 0);
        OnClockTimer(state);
    }
    std::string ClockItem() { return windows.itemText(kMenuBar, CLOCK_ITEM_ID); }

    test::RecordingWindows windows;
    test::FakeLocalTime time;
    test::FakeMinuteTimer timer;
    test::FakeSound sound;
    test::FakeMessageBox boxes;
    Program state;

  private:
    pm::Services services_;
    std::optional<pm::ScopedServices> scoped_;
};

TEST_F(ClockTimerTest, FirstTickIsAlignedToTheNextWholeMinute) {
    struct {
        int second;
        // The delay is (60 - second) * 1000: at second 42 it is 18000. At second 0 it is a full
        // 60000, not 0, as that minute has already begun.
        ULONG delay;
    } const cases[] = {{42, 18000}, {0, 60000}, {59, 1000}, {1, 59000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        time.set(2024, 4, 1, 10, 15, c.second);
        // Set to 1 beforehand so that the check for 0 below proves that StartMinuteTimer clears
        // it.
        state.clock.clockFirstTick = 1;
        StartMinuteTimer(state.clock, state.bar.windows.client);
        ASSERT_FALSE(timer.starts.empty());
        EXPECT_EQ(timer.starts.back().hwnd, kClient);
        EXPECT_EQ(timer.starts.back().id, CLOCK_TIMER);
        EXPECT_EQ(timer.starts.back().firstMilliseconds, c.delay);
        EXPECT_EQ(state.clock.clockTimerId, CLOCK_TIMER);
        EXPECT_EQ(state.clock.clockFirstTick, 0);
    }
}

TEST_F(ClockTimerTest, FirstTickSwitchesToTheMinutePeriodOnce) {
    time.set(2024, 4, 1, 10, 15, 42);
    StartMinuteTimer(state.clock, state.bar.windows.client);
    TickAt(10, 16);
    // The first start is the shortened one, 18 seconds from 10:15:42. The tick that ends it stops
    // that timer, starts one with the full minute and sets clockFirstTick, which keeps later ticks
    // from starting it again.
    ASSERT_EQ(timer.starts.size(), 2u);
    EXPECT_EQ(timer.stops, std::vector<ULONG>{CLOCK_TIMER});
    EXPECT_EQ(timer.starts[1].firstMilliseconds, MINUTE_MS);
    EXPECT_EQ(state.clock.clockFirstTick, 1);

    TickAt(10, 17);
    TickAt(10, 18);
    EXPECT_EQ(timer.starts.size(), 2u);
    EXPECT_TRUE(timer.running);
}

TEST_F(ClockTimerTest, ChimesOnceOnTheHourAndAgainAfterHalfPast) {
    for (int minute = 58; minute < 60; ++minute) TickAt(11, minute);
    EXPECT_TRUE(sound.played.empty());
    TickAt(12, 0);
    EXPECT_EQ(sound.played, std::vector<std::string>{"/usr/share/pennant/CHIME.WAV"});
    TickAt(12, 1);
    EXPECT_EQ(sound.played.size(), 1u);
    // Passes through 12:30, which makes the chime ready for 13:00.
    for (int minute = 2; minute < 60; ++minute) TickAt(12, minute);
    TickAt(13, 0);
    EXPECT_EQ(sound.played.size(), 2u);
}

TEST_F(ClockTimerTest, HourAfterAMissedHalfPastStaysSilent) {
    TickAt(12, 0);
    ASSERT_EQ(sound.played.size(), 1u);
    // The timer was held up through minute 30.
    TickAt(12, 29);
    // The minutes go from 29 to 31. The chime is made ready by a tick at minute 30 exactly, not by
    // any later one, so 13:00 still counts as played. The tick at 13:30 lets 14:00 sound.
    TickAt(12, 31);
    TickAt(13, 0);
    EXPECT_EQ(sound.played.size(), 1u);
    TickAt(13, 30);
    TickAt(14, 0);
    EXPECT_EQ(sound.played.size(), 2u);
}

TEST_F(ClockTimerTest, NoChimeWhenDisabled) {
    state.settings.options.chimeEnabled = 0;
    TickAt(12, 0);
    EXPECT_TRUE(sound.played.empty());
    // An hour passed with the chime off is not marked as played.
    EXPECT_EQ(state.clock.chimePlayed, 0);
}

TEST_F(ClockTimerTest, EmptyChimePathSoundsTheAlarmOnTheHour) {
    state.settings.options.chimePath = "";
    TickAt(12, 0);
    EXPECT_TRUE(sound.played.empty());
    // With no file to play, the note alarm of the message box service takes the place of the
    // sound.
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_NOTE});
}

TEST_F(ClockTimerTest, DateOnlyModesRefreshOnlyAtTheTopOfTheHour) {
    struct {
        int mode;
        bool refreshedAt1437;
    } const cases[] = {
        {CLOCK_NONE, false},     {CLOCK_TIME, true},       {CLOCK_DATE, false},          {CLOCK_TIME_DATE, true},
        {CLOCK_INTL_TIME, true}, {CLOCK_INTL_DATE, false}, {CLOCK_INTL_TIME_DATE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        state.settings.options.clockMode = c.mode;
        windows.texts.clear();
        // The count runs on through both ticks of a case, so it has to start from 0 for each mode.
        windows.textWrites = 0;
        TickAt(14, 37);
        EXPECT_EQ(windows.textWrites, c.refreshedAt1437 ? 1 : 0);
        TickAt(15, 0);
        // The total after both ticks: modes that show the time write at 14:37 and at 15:00, which
        // makes 2, date modes write at 15:00 alone, which makes 1, and CLOCK_NONE never writes.
        EXPECT_EQ(windows.textWrites, c.mode == CLOCK_NONE ? 0 : (c.refreshedAt1437 ? 2 : 1));
        if (c.mode != CLOCK_NONE) {
            EXPECT_EQ(ClockItem(), ClockText(c.mode, time.now));
        }
    }
}

}  // namespace
}  // namespace pennant
