// The reminder engine on a fake clock: which reminders are due, what a due
// one does, where its repeat rule moves it, the table's order and texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <optional>

#include "scheduler/reminders.h"
#include "scheduler_fixture.h"
#include "shell/program.h"
#include "support/fake_deferred_calls.h"

namespace pennant::test {
namespace {

// Puts reminders into a program's table, sets a fake local clock, runs the due check and then
// reads what is left: the table's order and moments, the sounds played and the programs started.
// Start hooks run code in the middle of a launch, so that nested ticks, a closing bar or a changed
// clock meet a check still under way. Sorting and the texts are tested last, straight on a table
// or a reminder, without a clock.
constexpr std::uint8_t SOUND_ONLY = REMIND_SOUND_ONLY;

struct RescheduleCase {
    const char* name;
    std::vector<int> now;       // year, month, day, hour, minute
    std::vector<int> reminder;  // year, month, day, hour, minute
    std::uint8_t flags;
    std::vector<int> expected;
};
// GoogleTest prints a parameter through this when a case fails; without it the struct would show
// as raw bytes.
void PrintTo(const RescheduleCase& c, std::ostream* out) { *out << c.name; }

class Reschedule : public SchedulerTest, public ::testing::WithParamInterface<RescheduleCase> {};

// Sound-only reminders, so that the due check acts without a dialog.
TEST_P(Reschedule, MovesTheDueReminderByItsRule) {
    const RescheduleCase& c = GetParam();
    localTime.set(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4]);
    const auto& r = c.reminder;
    // No Play Sound flag is set, so the tick has nothing to do for the reminder but move it. The
    // or of two bytes is an int, hence the cast back to the flag byte.
    add(MakeReminder(r[0], r[1], r[2], r[3], r[4], std::uint8_t(c.flags | SOUND_ONLY), "moved"));
    tick();
    ASSERT_EQ(state.settings.reminders.count, 1);
    EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), c.expected);
}

// The hour and day rules count from the clock, not from the old date, and keep the rest of the
// reminder's time: due 9:00 and answered 10:05 gives 11:00, and a reminder of 13 December at 8:00
// met on the 20th goes to the 21st at 8:00. A day the target month lacks carries over: 31 January
// plus a month is 31 February, which is 3 March in 2027 and 2 March in the leap year 2028. With
// several repeat bits set, the day rule wins over month and year.
INSTANTIATE_TEST_SUITE_P(
    Rules, Reschedule,
    ::testing::Values(
        RescheduleCase{"NextHourCarriesMidnight",
                       {2027, 3, 15, 23, 40},
                       {2027, 3, 15, 23, 15},
                       REMIND_NEXT_HOUR,
                       {2027, 3, 16, 0, 15}},
        RescheduleCase{"NextHourFromTheTimeOfTheAnswer",
                       {2026, 12, 20, 9, 10},
                       {2026, 12, 20, 9, 0},
                       REMIND_NEXT_HOUR,
                       {2026, 12, 20, 10, 0}},
        RescheduleCase{"NextHourAnsweredAnHourLate",
                       {2026, 12, 20, 10, 5},
                       {2026, 12, 20, 9, 0},
                       REMIND_NEXT_HOUR,
                       {2026, 12, 20, 11, 0}},
        RescheduleCase{"NextDayFromLastWeekIsTomorrow",
                       {2026, 12, 20, 9, 30},
                       {2026, 12, 13, 8, 0},
                       REMIND_NEXT_DAY,
                       {2026, 12, 21, 8, 0}},
        RescheduleCase{
            "NextDayOnThe31stOfJanuary", {2027, 1, 31, 9, 0}, {2027, 1, 31, 9, 0}, REMIND_NEXT_DAY, {2027, 2, 1, 9, 0}},
        RescheduleCase{"NextDayOnThe28thOfFebruaryInALeapYear",
                       {2028, 2, 28, 9, 0},
                       {2028, 2, 28, 9, 0},
                       REMIND_NEXT_DAY,
                       {2028, 2, 29, 9, 0}},
        RescheduleCase{"NextDayOnThe28thOfFebruaryInACommonYear",
                       {2027, 2, 28, 9, 0},
                       {2027, 2, 28, 9, 0},
                       REMIND_NEXT_DAY,
                       {2027, 3, 1, 9, 0}},
        RescheduleCase{
            "NextDayOnNewYearsEve", {2026, 12, 31, 9, 0}, {2026, 12, 31, 9, 0}, REMIND_NEXT_DAY, {2027, 1, 1, 9, 0}},
        RescheduleCase{"NextWeekIntoTheNextYear",
                       {2026, 12, 28, 9, 0},
                       {2026, 12, 28, 9, 0},
                       REMIND_NEXT_WEEK,
                       {2027, 1, 4, 9, 0}},
        RescheduleCase{
            "NextMonthInDecember", {2026, 12, 20, 9, 0}, {2026, 12, 5, 9, 0}, REMIND_NEXT_MONTH, {2027, 1, 5, 9, 0}},
        RescheduleCase{"NextMonthOnThe31stOfJanuaryCarriesPastFebruary",
                       {2027, 1, 31, 9, 0},
                       {2027, 1, 31, 9, 0},
                       REMIND_NEXT_MONTH,
                       {2027, 3, 3, 9, 0}},
        RescheduleCase{"NextMonthOnThe31stOfJanuaryOfALeapYear",
                       {2028, 1, 31, 9, 0},
                       {2028, 1, 31, 9, 0},
                       REMIND_NEXT_MONTH,
                       {2028, 3, 2, 9, 0}},
        RescheduleCase{
            "NextYearFrom29February", {2028, 2, 29, 9, 0}, {2028, 2, 29, 9, 0}, REMIND_NEXT_YEAR, {2029, 3, 1, 9, 0}},
        RescheduleCase{"TheLowestRepeatBitCounts",
                       {2026, 12, 20, 9, 30},
                       {2026, 12, 20, 9, 30},
                       REMIND_NEXT_DAY | REMIND_NEXT_MONTH | REMIND_NEXT_YEAR,
                       {2026, 12, 21, 9, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

class DueCheck : public SchedulerTest {};

TEST_F(DueCheck, EmptyTableDoesNothing) {
    tick();
    EXPECT_EQ(state.settings.reminders.count, 0);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(DueCheck, WholeDateIsComparedBeforeTheTime) {
    // At 9:10 the older reminder's 9:30 is still ahead as a time of day, so only its date makes it
    // due.
    localTime.set(2026, 12, 20, 9, 10);
    add(MakeReminder(2026, 12, 19, 9, 30, SOUND_ONLY | REMIND_PLAY_SOUND, "yesterday")).soundFile = "yesterday.wav";
    add(MakeReminder(2026, 12, 20, 9, 30, SOUND_ONLY | REMIND_PLAY_SOUND, "today")).soundFile = "today.wav";
    tick();
    EXPECT_EQ(sound.played, (std::vector<std::string>{"yesterday.wav"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"today"}));

    localTime.set(2026, 12, 20, 9, 29);
    tick();
    // The sounds list is not cleared between ticks, so a size of one means this tick, a minute
    // early, added nothing.
    EXPECT_EQ(sound.played.size(), 1u);
    localTime.set(2026, 12, 20, 9, 30);
    tick();
    EXPECT_EQ(sound.played, (std::vector<std::string>{"yesterday.wav", "today.wav"}));
    EXPECT_EQ(state.settings.reminders.count, 0);
}

TEST_F(DueCheck, RemindersOfOneMinuteRunInTableOrderWithinOneTick) {
    // The clock is left at the fixture's start, which has to lie in the minute 9:30 of 20 December
    // 2026 for these three to be due and the 9:31 one not.
    for (const char* name : {"first", "second", "third"}) {
        add(MakeReminder(2026, 12, 20, 9, 30, SOUND_ONLY | REMIND_PLAY_SOUND | REMIND_NEXT_DAY, name)).soundFile = name;
    }
    add(MakeReminder(2026, 12, 20, 9, 31, SOUND_ONLY | REMIND_PLAY_SOUND, "later")).soundFile = "later";
    tick();
    // Each one acted on moves to the next day, changing the table under the check; none may be
    // passed over or played twice.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"first", "second", "third"}));
    // The three now stand at 21 December 9:30, behind the 9:31 of the 20th.
    EXPECT_EQ(texts().front(), "later");
}

TEST_F(DueCheck, WhatADueReminderDoesFollowsItsFlags) {
    addItem(0, "~Editor", "/usr/bin/editor");
    addItem(0, "Mail", "/usr/bin/mail");
    // Sound Only without Play Sound: silent, and still deleted.
    add(MakeReminder(2026, 12, 20, 9, 0, SOUND_ONLY, "silent")).soundFile = "silent.wav";
    // Launch with Sound Only takes the sound road.
    Reminder& both = add(MakeReminder(2026, 12, 20, 9, 1, REMIND_LAUNCH | SOUND_ONLY | REMIND_PLAY_SOUND));
    both.soundFile = "launch-sound.wav";
    // Points at Mail, which must not start: a start would show up in the list of programs below.
    both.itemIndex = 1;
    // Launch with Play Sound launches and is silent; menu 0 item 0 too.
    Reminder& launch = add(MakeReminder(2026, 12, 20, 9, 2, REMIND_LAUNCH | REMIND_PLAY_SOUND | REMIND_NEXT_DAY));
    // Menu and item index stay at their defaults, so this one starts the Editor; the file name is
    // there to show up if a sound is played after all.
    launch.soundFile = "never.wav";
    tick();
    EXPECT_EQ(sound.played, (std::vector<std::string>{"launch-sound.wav"}));
    EXPECT_EQ(startedPrograms(), (std::vector<std::string>{"/usr/bin/editor"}));
    // The two sound-only reminders have no repeat bit and are gone; the launch moved on by a day.
    ASSERT_EQ(state.settings.reminders.count, 1);
    EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), (std::vector<int>{2026, 12, 21, 9, 2}));
}

TEST_F(DueCheck, AHiddenTableHasNothingDueAndKeepsItsCount) {
    add(MakeReminder(2026, 12, 20, 9, 0, SOUND_ONLY | REMIND_PLAY_SOUND)).soundFile = "first.wav";
    add(MakeReminder(2026, 12, 20, 9, 5, SOUND_ONLY | REMIND_PLAY_SOUND)).soundFile = "second.wav";
    {
        const HiddenReminderTable hidden(state.scheduler);
        const HiddenReminderTable nested(state.scheduler);
        tick();
        EXPECT_TRUE(sound.played.empty());
        EXPECT_TRUE(IsReminderTableHidden(state.scheduler));
        EXPECT_EQ(state.settings.reminders.count, 2);
        // Edits still reach the table while it is hidden: this takes out the reminder with
        // first.wav.
        RemoveReminder(state.settings.reminders, 0);
        EXPECT_EQ(state.settings.reminders.count, 1);
    }
    // The end of hiding must leave the edited count alone; putting back a count remembered at the
    // start would give 2.
    EXPECT_EQ(state.settings.reminders.count, 1);
    tick();
    EXPECT_EQ(sound.played, (std::vector<std::string>{"second.wav"}));
}

TEST_F(DueCheck, ALaunchThatWaitsLetsTicksThroughWithoutLaunchingTwice) {
    addItem(0, "Slow", "/usr/bin/slow");
    add(MakeReminder(2026, 12, 20, 9, 0, REMIND_LAUNCH));
    // The launch's wait for its window runs ticks of its own.
    sessions.onStart = [this] { tick(); };
    tick();
    // The inner tick meets the reminder while the outer one is still starting it; a second entry
    // here would mean it was taken as due again.
    EXPECT_EQ(startedPrograms(), (std::vector<std::string>{"/usr/bin/slow"}));
    EXPECT_EQ(state.settings.reminders.count, 0);
}

// The launch does not hold the due check: the reminder has moved on before
// the program's window is waited for, so the ticks that come meanwhile find
// it not due, and the window is still switched to when it comes.
TEST_F(DueCheck, MinuteTicksDuringALaunchWaitDoNotLaunchAgain) {
    addItem(0, "Slow", "/usr/bin/slow");
    state.launch.taskWaitMilliseconds = 60000;
    FakeDeferredCalls later;
    rewire([&](pm::Services& services) { services.deferredCalls = &later; });
    localTime.set(2026, 12, 20, 9, 0);
    add(MakeReminder(2026, 12, 20, 9, 0, REMIND_LAUNCH | REMIND_NEXT_DAY, "daily"));
    // With no hook at the start no window appears, so the launch is still pending when the tick
    // returns.
    sessions.onStart = nullptr;
    tick();
    EXPECT_EQ(state.launch.pending.count(), 1u);
    ASSERT_EQ(state.settings.reminders.count, 1);
    EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), (std::vector<int>{2026, 12, 21, 9, 0}));

    for (int minute = 1; minute <= 3; ++minute) {
        // Three steps of 15000 ms make 45000, short of the 60000 allowed, so the launch is still
        // waiting when the window comes, though the wall clock has moved three minutes.
        later.advance(60000 / 4);
        localTime.set(2026, 12, 20, 9, minute);
        tick();
    }
    EXPECT_EQ(startedPrograms(), (std::vector<std::string>{"/usr/bin/slow"}));
    switchList.addWindow(0x600001);
    switchList.tellWatchers();
    // The fake switch list gives a window's number plus 1000 as its switch handle, so the expected
    // entry belongs to the window just added.
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000}));
    // Puts the fixture's own deferred calls back, since later is destroyed at the end of this test
    // while the program outlives it.
    rewire([this](pm::Services& services) { services.deferredCalls = &qt->deferredCalls; });
}

// A signal's close comes while the first of two due launches starts: its
// save is done and the bar ends, so the second is left due for the next
// start instead of being launched on the way out.
TEST_F(DueCheck, NothingMoreIsActedOnOnceTheBarIsClosing) {
    addItem(0, "First", "/usr/bin/first");
    addItem(0, "Second", "/usr/bin/second");
    add(MakeReminder(2026, 12, 20, 9, 0, REMIND_LAUNCH, "first"));
    add(MakeReminder(2026, 12, 20, 9, 0, REMIND_LAUNCH, "second")).itemIndex = 1;
    // The quit is posted and handled inside the first start, so the bar is already closing when
    // the check turns to the second reminder.
    sessions.onStart = [] {
        WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
        QCoreApplication::processEvents();
    };
    // The tick has to run inside the message loop for the posted quit to end that loop; a zero
    // timer starts it once WinMessageLoop is running.
    QTimer::singleShot(0, [this] { tick(); });
    WinMessageLoop();
    EXPECT_EQ(startedPrograms(), (std::vector<std::string>{"/usr/bin/first"}));
    // The first is acted on and deleted in spite of the quit; what had not begun is kept.
    EXPECT_EQ(texts(), (std::vector<std::string>{"second"}));
}

TEST_F(DueCheck, AReminderStillDueAfterTheClockWasSetBackWaitsForTheNextTick) {
    addItem(0, "Hourly", "/usr/bin/hourly");
    localTime.set(2026, 12, 20, 9, 0);
    add(MakeReminder(2026, 12, 20, 9, 0, REMIND_LAUNCH | REMIND_NEXT_HOUR, "hourly"));
    // While it launches the clock goes back two hours, so its next time
    // (8:00) is still before this tick's 9:00; the third start ends the
    // repeat should it come round again and again.
    sessions.onStart = [this] {
        // The next hour is counted from this changed clock, 7 plus 1, and not from the 9:00 the
        // check was called with.
        localTime.set(2026, 12, 20, 7, 0);
        if (sessions.started.size() >= 3)
            state.settings.reminders.entries[0]->flags &= std::uint8_t(~REMIND_REPEAT_MASK);
    };
    // Called directly so that the tick's moment is fixed: 9:00, month 11 counted from 0 is
    // December, day 20, and year 126 counted from 1900 is 2026. The reminder, moved to 8:00, is
    // still before that moment, so a check that went on until nothing is due would start it over
    // and over.
    CheckDueReminders(state.scheduling(), 9, 0, 11, 20, 126);
    EXPECT_EQ(sessions.started.size(), 1u);
    ASSERT_EQ(state.settings.reminders.count, 1);
    EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), (std::vector<int>{2026, 12, 20, 8, 0}));
}

// The year byte ends with 2155. A repeat whose next time would fall past
// it cannot be stored: the reminder is acted on once and deleted, while one
// whose next time still fits moves there as ever.
struct LastYearCase {
    const char* name;
    std::vector<int> now;       // year, month, day, hour, minute
    std::vector<int> reminder;  // year, month, day, hour, minute
    std::uint8_t repeat;
    std::optional<std::vector<int>> next;  // none: deleted
};
void PrintTo(const LastYearCase& c, std::ostream* out) { *out << c.name; }

class LastRepresentableYear : public SchedulerTest, public ::testing::WithParamInterface<LastYearCase> {};

// The year is kept in one byte as an offset from 1900, so 2155 is 255 and 2156 would wrap to 0,
// that is 1900, a moment due at every tick. The first tick must launch once whether the reminder
// moves or goes, and the second, on the same clock, must find nothing due.
TEST_P(LastRepresentableYear, ARepeatThatCannotBeStoredLaunchesOnceAndIsDeleted) {
    const LastYearCase& c = GetParam();
    addItem(0, "Daily", "/usr/bin/daily");
    localTime.set(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4]);
    const auto& r = c.reminder;
    add(MakeReminder(r[0], r[1], r[2], r[3], r[4], std::uint8_t(REMIND_LAUNCH | c.repeat), "daily"));
    // Should it fall due again and again, the third start ends its repeat,
    // so that the fault shows as a count instead of a test that never ends.
    sessions.onStart = [this] {
        if (sessions.started.size() >= 3)
            state.settings.reminders.entries[0]->flags &= std::uint8_t(~REMIND_REPEAT_MASK);
    };
    tick();
    EXPECT_EQ(startedPrograms(), (std::vector<std::string>{"/usr/bin/daily"}));
    if (c.next) {
        ASSERT_EQ(state.settings.reminders.count, 1);
        EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), *c.next);
    } else {
        EXPECT_EQ(state.settings.reminders.count, 0);
    }
    tick();
    EXPECT_EQ(sessions.started.size(), 1u);
}

// The deleted cases would all land in 2156: 28 December plus 7 days is 4 January, and the hour
// after 23:10 is 0:00 of the next day. The first case has the clock itself past the end, so
// counting from it gives 2 March 2156. Two cases stop just inside: 24 December plus 7 days is the
// 31st, and 22:10 gives 23:00.
INSTANTIATE_TEST_SUITE_P(
    Repeats, LastRepresentableYear,
    ::testing::Values(
        LastYearCase{"NextDayWithTheClockPastTheLastYear",
                     {2156, 3, 1, 9, 0},
                     {2155, 12, 31, 9, 0},
                     REMIND_NEXT_DAY,
                     std::nullopt},
        LastYearCase{
            "NextDayFromTheLastDay", {2155, 12, 31, 9, 0}, {2155, 12, 31, 9, 0}, REMIND_NEXT_DAY, std::nullopt},
        LastYearCase{
            "NextYearAtTheLastMinute", {2155, 12, 31, 23, 59}, {2155, 12, 31, 23, 59}, REMIND_NEXT_YEAR, std::nullopt},
        LastYearCase{"NextYearInTheLastYear", {2155, 6, 1, 9, 0}, {2155, 6, 1, 9, 0}, REMIND_NEXT_YEAR, std::nullopt},
        LastYearCase{
            "NextWeekIntoTheYearAfter", {2155, 12, 28, 9, 0}, {2155, 12, 28, 9, 0}, REMIND_NEXT_WEEK, std::nullopt},
        LastYearCase{
            "NextMonthFromDecember", {2155, 12, 5, 9, 0}, {2155, 12, 5, 9, 0}, REMIND_NEXT_MONTH, std::nullopt},
        LastYearCase{
            "NextHourAtTheLastHour", {2155, 12, 31, 23, 10}, {2155, 12, 31, 23, 0}, REMIND_NEXT_HOUR, std::nullopt},
        LastYearCase{"NextHourThatStillFits",
                     {2155, 12, 31, 22, 10},
                     {2155, 12, 31, 22, 0},
                     REMIND_NEXT_HOUR,
                     std::vector<int>{2155, 12, 31, 23, 0}},
        LastYearCase{"NextWeekThatStillFits",
                     {2155, 12, 24, 9, 0},
                     {2155, 12, 24, 9, 0},
                     REMIND_NEXT_WEEK,
                     std::vector<int>{2155, 12, 31, 9, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortReminders, OrdersByMomentAndKeepsTiesInTheirOrder) {
    Program state;
    // The November entry has the highest day, hour and minute, and the 2027 one the lowest month,
    // day and hour, so a comparison that does not go from the year down would order them wrongly.
    const std::vector<std::tuple<int, int, int, int, int, const char*>> table = {
        {2027, 1, 1, 0, 0, "next year"}, {2026, 12, 20, 9, 30, "tie 1"},     {2026, 12, 20, 9, 29, "earlier minute"},
        {2026, 12, 20, 9, 30, "tie 2"},  {2026, 11, 30, 23, 59, "november"}, {2026, 12, 20, 9, 30, "tie 3"},
    };
    for (const auto& [y, mo, d, h, mi, text] : table) {
        state.settings.reminders.entries[state.settings.reminders.count++] = MakeReminder(y, mo, d, h, mi, 0, text);
    }
    SortReminders(state.settings.reminders, state.settings.reminders.count);
    std::vector<std::string> order;
    for (int k = 0; k < state.settings.reminders.count; ++k)
        order.push_back(state.settings.reminders.entries[k]->text.str());
    EXPECT_EQ(order, (std::vector<std::string>{"november", "earlier minute", "tie 1", "tie 2", "tie 3", "next year"}));
    // Only the first two: the rest stays where it is.
    std::swap(state.settings.reminders.entries[0], state.settings.reminders.entries[5]);
    // The second argument limits the sort to the front entries: "next year" and "earlier minute"
    // change places, and "november" stays last although it is the earliest.
    SortReminders(state.settings.reminders, 2);
    EXPECT_EQ(state.settings.reminders.entries[0]->text, "earlier minute");
    EXPECT_EQ(state.settings.reminders.entries[5]->text, "november");
}

struct TimeTextCase {
    int hour, minute;
    const char* text;
};

TEST(ReminderTexts, TimeReadsInBothClocks) {
    // Midnight and noon both read 12 on the twelve-hour clock, 0:00 as 12:00am and 12:30 as
    // 12:30pm; later hours lose 12, so 21:05 is 9:05pm. Hours of one digit are padded with a space
    // in both clocks, so the texts all have the same length.
    for (const TimeTextCase& c : {TimeTextCase{21, 5, " 9:05pm (21:05)"}, TimeTextCase{0, 0, "12:00am ( 0:00)"},
                                  TimeTextCase{12, 30, "12:30pm (12:30)"}, TimeTextCase{9, 45, " 9:45am ( 9:45)"},
                                  TimeTextCase{11, 59, "11:59am (11:59)"}, TimeTextCase{23, 9, "11:09pm (23:09)"}}) {
        const auto r = MakeReminder(2026, 12, 20, c.hour, c.minute);
        EXPECT_EQ(FormatReminderTime(*r), c.text) << c.hour << ":" << c.minute;
    }
}

TEST(ReminderTexts, DateShowsTheFullYearBothWays) {
    // Month first, then day first in brackets, without leading zeros; the space at each end
    // belongs to the text.
    EXPECT_EQ(FormatReminderDate(*MakeReminder(2026, 12, 20, 9, 0)), " 12/20/2026 (20/12/2026) ");
    EXPECT_EQ(FormatReminderDate(*MakeReminder(1994, 6, 15, 9, 0)), " 6/15/1994 (15/6/1994) ");
    EXPECT_EQ(FormatReminderDate(*MakeReminder(2005, 1, 1, 9, 0)), " 1/1/2005 (1/1/2005) ");
}

TEST(ReminderTexts, LaunchLabelNamesTheItemWithoutItsMarks) {
    Program state;
    state.settings.menuCount = 1;
    state.settings.menus[0].items[0] = std::make_unique<MenuItem>();
    state.settings.menus[0].items[0]->name = "~Mail ~~ News";
    state.settings.menus[0].itemCount = 1;
    Reminder r;
    // All three tildes go, the doubled one included, and the spaces around it both stay, hence the
    // two blanks.
    EXPECT_EQ(MakeLaunchLabel(state.settings, r), "Launch >> Mail  News");
    // Index 5 is past the one item there is: the name is then empty and the prefix stays.
    r.itemIndex = 5;
    EXPECT_EQ(MakeLaunchLabel(state.settings, r), "Launch >> ");
}

}  // namespace
}  // namespace pennant::test
