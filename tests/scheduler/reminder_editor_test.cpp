// The Reminder editor: its +/- wraps as a table, and the dialog driven as a
// person would.
#include "scheduler/reminder_editor.h"

#include <gtest/gtest.h>

#include "scheduler/launch_item_dialog.h"
#include "scheduler/reminder_steps.h"
#include "scheduler_dialog_fixture.h"

namespace pennant {
namespace {

using test::Dialog;

struct StepCase {
    // Also used as the generated test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<int> before;  // year, month 1..12, day 1..31, hour, minute
    ReminderStep step;
    std::vector<int> after;
};

// Prints a failing case by its name instead of its raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// Needs no window or clock, so it does without the dialog fixture and steps a bare record.
class ReminderSteps : public testing::TestWithParam<StepCase> {};

TEST_P(ReminderSteps, WrapWithinTheirFieldAndKeepTheDateReal) {
    const StepCase& c = GetParam();
    // MakeReminder hands over ownership, and the record is freed at the end of the test without
    // entering a table.
    auto r = test::MakeReminder(c.before[0], c.before[1], c.before[2], c.before[3], c.before[4]);
    StepReminder(*r, c.step);
    EXPECT_EQ(test::MomentOf(*r), c.after);
}

// A step wraps its own field and carries into no other: a minute up from 9:59 gives 9:00, and a
// month up from December stays in 1994. A month or year step can leave a day that does not exist,
// and the day is then lowered to the month's last: 31 January 1994 becomes 28 February, and 29
// February 2028 becomes 28 February 2029. Years wrap between 1900 and 2155.
INSTANTIATE_TEST_SUITE_P(
    Editor, ReminderSteps,
    testing::Values(
        StepCase{"MinuteDownAtZero", {1994, 6, 15, 9, 0}, ReminderStep::MinuteDown, {1994, 6, 15, 9, 59}},
        StepCase{"MinuteUpAt59", {1994, 6, 15, 9, 59}, ReminderStep::MinuteUp, {1994, 6, 15, 9, 0}},
        StepCase{"HourUpAt23", {1994, 6, 15, 23, 5}, ReminderStep::HourUp, {1994, 6, 15, 0, 5}},
        StepCase{"HourDownAtZero", {1994, 6, 15, 0, 5}, ReminderStep::HourDown, {1994, 6, 15, 23, 5}},
        StepCase{"DayUpOn28FebruaryOfACommonYear", {1994, 2, 28, 9, 0}, ReminderStep::DayUp, {1994, 2, 1, 9, 0}},
        StepCase{"DayUpOn28FebruaryOfALeapYear", {2028, 2, 28, 9, 0}, ReminderStep::DayUp, {2028, 2, 29, 9, 0}},
        StepCase{"DayUpOn29February", {2028, 2, 29, 9, 0}, ReminderStep::DayUp, {2028, 2, 1, 9, 0}},
        StepCase{"DayUpIn2100IsCommon", {2100, 2, 28, 9, 0}, ReminderStep::DayUp, {2100, 2, 1, 9, 0}},
        StepCase{"DayDownOn1March", {1994, 3, 1, 9, 0}, ReminderStep::DayDown, {1994, 3, 31, 9, 0}},
        StepCase{"DayDownOn1February2000", {2000, 2, 1, 9, 0}, ReminderStep::DayDown, {2000, 2, 29, 9, 0}},
        StepCase{"MonthUpOn31January", {1994, 1, 31, 9, 0}, ReminderStep::MonthUp, {1994, 2, 28, 9, 0}},
        StepCase{"MonthUpOn31JanuaryOfALeapYear", {2028, 1, 31, 9, 0}, ReminderStep::MonthUp, {2028, 2, 29, 9, 0}},
        StepCase{"MonthUpInDecemberKeepsTheYear", {1994, 12, 31, 9, 0}, ReminderStep::MonthUp, {1994, 1, 31, 9, 0}},
        StepCase{"MonthDownInJanuaryKeepsTheYear", {1994, 1, 31, 9, 0}, ReminderStep::MonthDown, {1994, 12, 31, 9, 0}},
        StepCase{"MonthDownOn31May", {1994, 5, 31, 9, 0}, ReminderStep::MonthDown, {1994, 4, 30, 9, 0}},
        StepCase{"YearUpFrom29February", {2028, 2, 29, 9, 0}, ReminderStep::YearUp, {2029, 2, 28, 9, 0}},
        StepCase{"YearDownAt1900", {1900, 6, 1, 9, 0}, ReminderStep::YearDown, {2155, 6, 1, 9, 0}},
        StepCase{"YearUpAt2155", {2155, 6, 1, 9, 0}, ReminderStep::YearUp, {1900, 6, 1, 9, 0}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

class ReminderEditorTest : public test::SchedulerDialogTest {
  protected:
    // Opens the editor on slot 0 with `actions`; fails when it stays shut.
    void edit(std::function<void(Dialog&)> actions) {
        driver.onNextDialog(std::move(actions));
        // Slot 0 has to be filled first, so each test adds its reminder before calling this.
        OpenReminderEditor(state.scheduling(), 0);
        EXPECT_EQ(driver.pending(), 0u);
    }
};

TEST_F(ReminderEditorTest, NewReminderOpensWithDeleteWhenDoneAndPlaySound) {
    add(test::MakeReminder(1994, 6, 15, 0, 0, REMIND_PLAY_SOUND));
    edit([&](Dialog& d) {
        EXPECT_EQ(d.title(), "Task Scheduler...");
        // The repeat choices are ids 400 to 405. A record without a repeat flag has to show
        // delete-when-done and none of the others.
        for (USHORT id = 400; id <= 405; ++id) EXPECT_EQ(d.checked(id), id == IDC_DELETE_WHEN_DONE) << id;
        EXPECT_TRUE(d.checked(IDC_PLAY_SOUND));
        EXPECT_FALSE(d.checked(IDC_SOUND_ONLY));
        EXPECT_EQ(d.text(IDC_EDIT_TEXT), "");
        EXPECT_TRUE(d.enabled(IDC_EDIT_TEXT));
        EXPECT_EQ(d.text(IDC_EDIT_SOUND_FILE), "");
        // Midnight is 12 on the twelve-hour clock and 0 on the other, where a space pads the hour
        // to two places.
        EXPECT_EQ(d.text(IDC_TIME_GROUP), "12:00am ( 0:00)");
        // The same date twice, month first and then day first.
        EXPECT_EQ(d.text(IDC_DATE_GROUP), " 6/15/1994 (15/6/1994) ");
        d.press(IDC_EDITOR_OK);
    });
    // Delete-when-done has no flag of its own: OK stores it as the absence of a repeat flag.
    EXPECT_EQ(state.settings.reminders.entries[0]->flags, REMIND_PLAY_SOUND);
}

TEST_F(ReminderEditorTest, ButtonsChangeTheRecordAtOnceAndOkStoresTheRest) {
    add(test::MakeReminder(2028, 1, 31, 23, 59, REMIND_NEXT_DAY, "Old"));
    edit([&](Dialog& d) {
        EXPECT_TRUE(d.checked(401));
        // From 23:59 the minute wraps to 0 without touching the hour, then the hour wraps from 23
        // to 0 without touching the day. The month step then turns 31 January into 29 February, as
        // 2028 is a leap year.
        d.press(IDC_MINUTE_UP);
        d.press(IDC_HOUR_UP);
        d.press(IDC_MONTH_UP);
        EXPECT_EQ(d.text(IDC_TIME_GROUP), "12:00am ( 0:00)");
        EXPECT_EQ(d.text(IDC_DATE_GROUP), " 2/29/2028 (29/2/2028) ");
        // Read while the editor is still open: the step buttons write to the record itself and do
        // not wait for OK.
        EXPECT_EQ(test::MomentOf(*state.settings.reminders.entries[0]), (std::vector<int>{2028, 2, 29, 0, 0}));
        // Back through both wraps, 0 to 23 and 0 to 59, with the date staying at 29 February.
        d.press(IDC_HOUR_DOWN);
        d.press(IDC_MINUTE_DOWN);
        EXPECT_EQ(d.text(IDC_TIME_GROUP), "11:59pm (23:59)");
        d.replace(IDC_EDIT_TEXT, "Water the plants");
        d.replace(IDC_EDIT_SOUND_FILE, "/home/me/bell.wav");
        d.press(404);
        d.press(IDC_SOUND_ONLY);
        d.press(IDC_EDITOR_OK);
    });
    const Reminder& r = *state.settings.reminders.entries[0];
    EXPECT_EQ(r.text, "Water the plants");
    EXPECT_EQ(r.soundFile, "/home/me/bell.wav");
    // The yearly choice has replaced the daily one the record came with; only one repeat flag is
    // stored.
    EXPECT_EQ(r.flags, REMIND_NEXT_YEAR | REMIND_SOUND_ONLY);
    EXPECT_EQ(test::MomentOf(r), (std::vector<int>{2028, 2, 29, 23, 59}));
}

TEST_F(ReminderEditorTest, EscKeepsTheButtonsChangesAndDropsTheTyping) {
    add(test::MakeReminder(1994, 6, 15, 9, 0, REMIND_PLAY_SOUND, "Keep"));
    edit([&](Dialog& d) {
        d.press(IDC_DAY_UP);
        d.replace(IDC_EDIT_TEXT, "Dropped");
        // A repeat choice counts with the typing here: it is held by the dialog until OK, so Esc
        // drops it.
        d.press(400);
        d.pressEsc();
    });
    const Reminder& r = *state.settings.reminders.entries[0];
    EXPECT_EQ(r.text, "Keep");
    EXPECT_EQ(r.flags, REMIND_PLAY_SOUND);
    // The day step went straight into the record, so the 16th outlasts Esc.
    EXPECT_EQ(test::MomentOf(r), (std::vector<int>{1994, 6, 16, 9, 0}));
}

TEST_F(ReminderEditorTest, TextAndSoundFileAreCutAt260Characters) {
    add(test::MakeReminder(1994, 6, 15, 9, 0));
    // Longer than both the entry's limit of 261 and the stored limit of 260, so each cut is seen.
    const std::string longText(300, 'x');
    edit([&](Dialog& d) {
        d.replace(IDC_EDIT_TEXT, longText);
        d.replace(IDC_EDIT_SOUND_FILE, longText);
        // The entry takes one more than is kept.
        EXPECT_EQ(d.text(IDC_EDIT_SOUND_FILE).size(), 261u);
        d.press(IDC_EDITOR_OK);
    });
    EXPECT_EQ(state.settings.reminders.entries[0]->text.str(), std::string(260, 'x'));
    EXPECT_EQ(state.settings.reminders.entries[0]->soundFile.str(), std::string(260, 'x'));
}

TEST_F(ReminderEditorTest, LaunchReminderShowsItsLabelAndOkKeepsItsTarget) {
    addItem(0, "~Editor", "/usr/bin/editor");
    addItem(0, "Shell", "/usr/bin/shell");
    Reminder& r = add(test::MakeReminder(1994, 6, 15, 9, 0, REMIND_LAUNCH));
    r.menuIndex = 0;
    // Index 1 is Shell, the second item added. The label is looked up from the two indexes, not
    // stored in the record.
    r.itemIndex = 1;
    edit([&](Dialog& d) {
        EXPECT_EQ(d.text(IDC_EDIT_TEXT), "Launch >> Shell");
        // The entry shows a label that is not the reminder's text, so it is closed to typing.
        EXPECT_FALSE(d.enabled(IDC_EDIT_TEXT));
        d.press(402);
        d.press(IDC_PLAY_SOUND);
        d.press(IDC_EDITOR_OK);
    });
    // Compares the whole byte: the launch flag has to survive OK, the two presses add their own
    // flags, and a stray bit would fail.
    EXPECT_EQ(r.flags, 0xA4);
    EXPECT_EQ(r.menuIndex, 0);
    EXPECT_EQ(r.itemIndex, 1);

    // An item removed since: the reminder says so.
    state.settings.menus[0].items[1].reset();
    // The count drops along with the item, so the stored index 1 now points past the menu's end.
    state.settings.menus[0].itemCount = 1;
    edit([&](Dialog& d) {
        EXPECT_EQ(d.text(IDC_EDIT_TEXT), "Launch >> (missing item)");
        d.pressEsc();
    });
}

TEST_F(ReminderEditorTest, LaunchItemTakesTheButtonsAndRefillsFromTheRecord) {
    addItem(0, "Editor", "/usr/bin/editor");
    Reminder& r = add(test::MakeReminder(1994, 6, 15, 9, 0, REMIND_PLAY_SOUND, "Stored"));
    edit([&](Dialog& d) {
        d.replace(IDC_EDIT_TEXT, "Typed, not stored");
        d.replace(IDC_EDIT_SOUND_FILE, "/typed.wav");
        // Pressed but not yet confirmed with OK. Unlike the typing above, this choice has to be in
        // the record once the chooser has been used.
        d.press(403);
        // Queued just before the press that opens the chooser, which runs to its end inside that
        // press.
        driver.onNextDialog([&](Dialog& chooser) {
            chooser.select(IDC_LAUNCH_CHOICES, 1);
            chooser.press(IDC_LAUNCH_OK);
        });
        d.press(IDC_LAUNCH_ITEM);
        EXPECT_EQ(r.flags, REMIND_LAUNCH | REMIND_NEXT_MONTH | REMIND_PLAY_SOUND);
        EXPECT_EQ(d.text(IDC_EDIT_TEXT), "Launch >> Editor");
        // The typed path never reached the record, so refilling from the record brings back its
        // empty sound file.
        EXPECT_EQ(d.text(IDC_EDIT_SOUND_FILE), "");
        EXPECT_TRUE(d.checked(403));

        // Back to a text reminder: an empty text to write.
        driver.onNextDialog([&](Dialog& chooser) {
            EXPECT_TRUE(chooser.checked(IDC_LAUNCH_CHECK));
            EXPECT_EQ(chooser.selectedLine(IDC_LAUNCH_CHOICES), 1);
            // The box starts checked, so this press unchecks it.
            chooser.press(IDC_LAUNCH_CHECK);
            chooser.press(IDC_LAUNCH_OK);
        });
        d.press(IDC_LAUNCH_ITEM);
        EXPECT_TRUE(d.enabled(IDC_EDIT_TEXT));
        // Neither the typing nor the text the record began with returns: leaving launch mode
        // empties the stored text.
        EXPECT_EQ(d.text(IDC_EDIT_TEXT), "");
        d.press(IDC_EDITOR_OK);
    });
    // Only the launch flag is gone; the monthly rule and the sound have passed through both visits
    // to the chooser.
    EXPECT_EQ(r.flags, REMIND_NEXT_MONTH | REMIND_PLAY_SOUND);
    EXPECT_EQ(r.text, "");
}

}  // namespace
}  // namespace pennant
