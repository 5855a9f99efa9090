// Reminders on the nights the clock changes, on real dates in real zones:
// the due check reads the wall clock, so a reminder in the skipped hour
// falls when the clock jumps past it, and one in the repeated hour once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "scheduler/reminders.h"
#include "scheduler_fixture.h"

namespace pennant::test {
namespace {

// Each case runs one night minute by minute: the test switches the process to the case's zone,
// turns real instants into local time, hands that to the fixture's clock and ticks the due check.
// A sound played during a tick marks a fall, and the falls are compared with the expected list.
// The zone is process-wide state, so a scope object puts the former one back when the test ends.
struct NightCase {
    const char* name;
    const char* zone;
    int year, month, day;  // the night of the change
    int hour, minute;      // the reminder, that night
    std::uint8_t rule;
    std::vector<std::string> falls;  // local "HH:MM" and the zone's abbreviation
};
void PrintTo(const NightCase& c, std::ostream* out) { *out << c.name; }

class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        // Copied into a string because setenv may overwrite the storage getenv points to; an
        // absent value stays apart from an empty TZ, so the destructor can restore either.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        // localtime_r need not reread TZ by itself, so the change is made known here.
        tzset();
    }
    ~ZoneScope() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

class ClockChangeNight : public SchedulerTest, public ::testing::WithParamInterface<NightCase> {};

TEST_P(ClockChangeNight, RemindersFallOnTheWallClock) {
    const NightCase& c = GetParam();
    const ZoneScope zone(c.zone);
    std::tm midnight{};
    midnight.tm_year = c.year - 1900;
    midnight.tm_mon = c.month - 1;
    midnight.tm_mday = c.day;
    // A negative value has mktime work out whether summer time holds at that midnight.
    midnight.tm_isdst = -1;
    const std::time_t from = std::mktime(&midnight);
    add(MakeReminder(c.year, c.month, c.day, c.hour, c.minute, std::uint8_t(c.rule | REMIND_SOUND_ONLY), "night"));
    state.settings.reminders.entries[0]->flags |= REMIND_PLAY_SOUND;
    state.settings.reminders.entries[0]->soundFile = "night.wav";

    std::vector<std::string> falls;
    // Steps through 420 minutes of real time: the wall clock ends at 7:59 on a spring night and at
    // 5:59 on an autumn one.
    for (std::time_t at = from; at < from + 7 * 3600; at += 60) {
        localtime_r(&at, &localTime.now);
        tick();
        if (!sound.played.empty()) {
            char text[32];
            // The abbreviation tells the two passes of a repeated hour apart: 02:30 CEST and 02:30
            // CET.
            std::strftime(text, sizeof text, "%H:%M %Z", &localTime.now);
            falls.push_back(text);
            sound.played.clear();
        }
    }
    EXPECT_EQ(falls, c.falls);
}

// Berlin's hourly reminder of 1:30 in March moves to 2:30, which the clock skips; it falls at
// 3:00, and the next hour counted from there gives 4:30, not 3:30. In October it falls at the
// first 2:30 and waits for 3:30, two real hours later, since the second 2:30 is still before it.
INSTANTIATE_TEST_SUITE_P(
    Zones, ClockChangeNight,
    ::testing::Values(
        NightCase{"BerlinSkippedHour", "Europe/Berlin", 2026, 3, 29, 2, 30, 0, {"03:00 CEST"}},
        NightCase{"BerlinSkippedHourHourly",
                  "Europe/Berlin",
                  2026,
                  3,
                  29,
                  1,
                  30,
                  REMIND_NEXT_HOUR,
                  {"01:30 CET", "03:00 CEST", "04:30 CEST", "05:30 CEST", "06:30 CEST", "07:30 CEST"}},
        NightCase{"BerlinRepeatedHour", "Europe/Berlin", 2026, 10, 25, 2, 30, 0, {"02:30 CEST"}},
        NightCase{"BerlinRepeatedHourDaily", "Europe/Berlin", 2026, 10, 25, 2, 30, REMIND_NEXT_DAY, {"02:30 CEST"}},
        NightCase{"BerlinRepeatedHourHourly",
                  "Europe/Berlin",
                  2026,
                  10,
                  25,
                  1,
                  30,
                  REMIND_NEXT_HOUR,
                  {"01:30 CEST", "02:30 CEST", "03:30 CET", "04:30 CET", "05:30 CET"}},
        NightCase{"NewYorkSkippedHour", "America/New_York", 2026, 3, 8, 2, 30, 0, {"03:00 EDT"}},
        NightCase{"NewYorkSkippedHourDaily", "America/New_York", 2026, 3, 8, 2, 30, REMIND_NEXT_DAY, {"03:00 EDT"}},
        NightCase{"NewYorkRepeatedHour", "America/New_York", 2026, 11, 1, 1, 30, 0, {"01:30 EDT"}},
        NightCase{"NewYorkRepeatedHourDaily", "America/New_York", 2026, 11, 1, 1, 30, REMIND_NEXT_DAY, {"01:30 EDT"}},
        NightCase{"NewYorkRepeatedHourHourly",
                  "America/New_York",
                  2026,
                  11,
                  1,
                  0,
                  30,
                  REMIND_NEXT_HOUR,
                  {"00:30 EDT", "01:30 EDT", "02:30 EST", "03:30 EST", "04:30 EST", "05:30 EST"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pennant::test
