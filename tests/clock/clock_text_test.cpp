// The clock item's text in every mode at the times and dates where the
// formatting rules differ: one-digit hours and days, noon, midnight.
#include "clock/clock_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pm/services.h"
#include "shell/program.h"
#include "support/fake_clock_services.h"
#include "support/recording_windows.h"
#include "support/test_environment.h"

namespace pennant {
namespace {

// A date and time as a person writes them, with months counted from 1; the name appears only in
// failure messages.
struct Moment {
    const char* name;
    int year, month, day, hour, minute;
};

// Hour and day both have one digit, which shows where the text is padded with a space and where it
// is not.
constexpr Moment kMorning{"5 March 1994 09:05", 1994, 3, 5, 9, 5};
constexpr Moment kAfternoon{"15 March 1994 13:45", 1994, 3, 15, 13, 45};
// Hour 0 must read as 12 AM on the 12-hour clock and as 0 on the 24-hour one.
constexpr Moment kMidnight{"1 January 2000 00:00", 2000, 1, 1, 0, 0};
constexpr Moment kNoon{"10 October 2023 12:00", 2023, 10, 10, 12, 0};

struct ClockCase {
    int mode;
    Moment when;
    const char* text;
};

// Hours are padded to two places with a space. The day is padded only where it starts the text, as
// in " 5 March 1994"; after a month name or a time it is not. Every text but the empty one ends in
// two spaces.
const ClockCase kCases[] = {
    {CLOCK_NONE, kMorning, ""},
    {CLOCK_NONE, kNoon, ""},

    {CLOCK_TIME, kMorning, " 9:05 AM  "},
    {CLOCK_TIME, kAfternoon, " 1:45 PM  "},
    {CLOCK_TIME, kMidnight, "12:00 AM  "},
    {CLOCK_TIME, kNoon, "12:00 PM  "},

    {CLOCK_DATE, kMorning, "March 5, 1994  "},
    {CLOCK_DATE, kAfternoon, "March 15, 1994  "},
    {CLOCK_DATE, kMidnight, "January 1, 2000  "},
    {CLOCK_DATE, kNoon, "October 10, 2023  "},

    {CLOCK_TIME_DATE, kMorning, " 9:05 AM   March 5, 1994  "},
    {CLOCK_TIME_DATE, kAfternoon, " 1:45 PM   March 15, 1994  "},
    {CLOCK_TIME_DATE, kMidnight, "12:00 AM   January 1, 2000  "},
    {CLOCK_TIME_DATE, kNoon, "12:00 PM   October 10, 2023  "},

    {CLOCK_INTL_TIME, kMorning, " 9:05  "},
    {CLOCK_INTL_TIME, kAfternoon, "13:45  "},
    {CLOCK_INTL_TIME, kMidnight, " 0:00  "},
    {CLOCK_INTL_TIME, kNoon, "12:00  "},

    {CLOCK_INTL_DATE, kMorning, " 5 March 1994  "},
    {CLOCK_INTL_DATE, kAfternoon, "15 March 1994  "},
    {CLOCK_INTL_DATE, kMidnight, " 1 January 2000  "},
    {CLOCK_INTL_DATE, kNoon, "10 October 2023  "},

    {CLOCK_INTL_TIME_DATE, kMorning, " 9:05  5 March 1994  "},
    {CLOCK_INTL_TIME_DATE, kAfternoon, "13:45  15 March 1994  "},
    {CLOCK_INTL_TIME_DATE, kMidnight, " 0:00  1 January 2000  "},
    {CLOCK_INTL_TIME_DATE, kNoon, "12:00  10 October 2023  "},
};

// Leaves the conversion to std::tm, which counts months from 0 and years from 1900, to the same
// fake that the update test uses.
std::tm At(const Moment& m) {
    test::FakeLocalTime time;
    time.set(m.year, m.month, m.day, m.hour, m.minute);
    return time.now;
}

TEST(ClockText, EveryModeAtTheMomentsThatMatter) {
    for (const ClockCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.when.name);
        EXPECT_EQ(ClockText(c.mode, At(c.when)), c.text);
    }
}

// Qt sets the process locale from the environment; the clock stays English.
TEST(ClockText, MonthNamesAndAmPmAreEnglishWhateverTheLocale) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("pennant-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string build = "localedef -i de_DE -f UTF-8 " + (folder / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
    // glibc looks for locales in LOCPATH, so it must be set before setlocale asks for the new one.
    setenv("LOCPATH", folder.c_str(), 1);
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool german = std::system(build.c_str()) == 0 && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // Both texts are made while the German locale is in force but checked only after it has been
    // put back, so a failed check cannot leave it to the tests that follow.
    const std::string morning = ClockText(CLOCK_TIME_DATE, At(kMorning));
    const std::string intl = ClockText(CLOCK_INTL_DATE, At(kMidnight));
    std::setlocale(LC_ALL, saved.c_str());
    unsetenv("LOCPATH");
    std::filesystem::remove_all(folder);
    // Without the locale the texts were made under the old one and would prove nothing.
    PENNANT_REQUIRE_SERVICE(german, "no German locale could be built (localedef; package locales)");

    EXPECT_EQ(morning, " 9:05 AM   March 5, 1994  ");
    EXPECT_EQ(intl, " 1 January 2000  ");
}

TEST(ClockText, UpdateSetsItem999OfTheGivenMenuEvenWhenEmpty) {
    test::RecordingWindows windows;
    test::FakeLocalTime time;
    time.set(1994, 3, 5, 9, 5, 30);
    pm::Services services;
    services.windows = &windows;
    services.localTime = &time;
    // Must be in force before UpdateClockText runs, which gets the time and sets the item through
    // these services.
    pm::ScopedServices scoped(services);

    Program state;
    // Wider than 32 bits, so a handle cut short on the way would come out as 0x42 and the item
    // would not be found under this one.
    const HWND popup = 0x1'0000'0042;
    state.settings.options.clockMode = CLOCK_INTL_TIME;
    UpdateClockText(state.settings.options, popup);
    EXPECT_EQ(windows.itemText(popup, CLOCK_ITEM_ID), " 9:05  ");

    state.settings.options.clockMode = CLOCK_NONE;
    UpdateClockText(state.settings.options, popup);
    EXPECT_EQ(windows.itemText(popup, CLOCK_ITEM_ID), "");
    // One write for each update. The empty text has to be written too, or the item would go on
    // showing the last time.
    EXPECT_EQ(windows.textWrites, 2);
}

}  // namespace
}  // namespace pennant
