// The Reminder pop-up, real and offscreen, opened by the due check and
// answered as a person would: its text, its repeating sound, and what each
// answer does to the table.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_popup.h"
#include "scheduler/reminders.h"
#include "scheduler_fixture.h"

namespace pennant::test {
namespace {

// Runs the event loop for at least this long, so timers and queued events are served meanwhile. A
// plain sleep would hold them back, and a test that expects silence would then pass for the wrong
// reason.
void LetTimePass(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ReminderPopup : public SchedulerTest {
  protected:
    // The date is the fixture's own day, and its clock stands at 9:30, so any time up to 9:30 is
    // due at the next tick.
    Reminder& addPopup(int hour, int minute, std::uint8_t flags, const std::string& text) {
        return add(MakeReminder(2026, 12, 20, hour, minute, flags, text));
    }
};

TEST_F(ReminderPopup, ShowsTheTextAndOkReschedulesByTheRule) {
    addPopup(9, 30, REMIND_NEXT_DAY | REMIND_PLAY_SOUND, "Call the dentist about the appointment on Tuesday")
        .soundFile = "bell.wav";
    driver.onNextDialog([&](Dialog& d) {
        EXPECT_EQ(d.title(), "Pennant Reminder...");
        EXPECT_EQ(d.text(IDC_REMINDER_TEXT), "Call the dentist about the appointment on Tuesday");
        auto* text = qobject_cast<QPlainTextEdit*>(d.control(IDC_REMINDER_TEXT));
        // A failed ASSERT in a lambda leaves only the lambda, not the test. It has to come before
        // the pointer is used.
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(text->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_EQ(text->palette().color(QPalette::Base), QColor(Qt::black));
        for (USHORT id : {IDC_REMINDER_OK, IDC_SNOOZE, IDC_REVISE, IDC_ERASE}) EXPECT_NE(d.control(id), nullptr);
        // The first sound comes at once, not a minute later.
        d.wait(100);
        EXPECT_EQ(sound.played, (std::vector<std::string>{"bell.wav"}));
        // Ticks that come meanwhile find the table hidden; a save finds it whole.
        EXPECT_TRUE(IsReminderTableHidden(state.scheduler));
        EXPECT_EQ(state.settings.reminders.count, 1);
        // The clock has not moved and the reminder is still due, so only the hidden table keeps
        // this nested check from opening a second pop-up.
        tick();
        d.press(IDC_REMINDER_OK);
    });
    tick();
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_FALSE(state.scheduler.popupHandledReminder);
    // The count is asserted before the entry is read, as an empty slot would be dereferenced
    // below.
    ASSERT_EQ(state.settings.reminders.count, 1);
    EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), (std::vector<int>{2026, 12, 21, 9, 30}));
}

TEST_F(ReminderPopup, EscActsAsOk) {
    addPopup(9, 0, 0, "Gone when done");
    driver.onNextDialog([](Dialog& d) { d.pressEsc(); });
    tick();
    EXPECT_EQ(driver.pending(), 0u);
    // With no repeat rule in the flags, answering removes the reminder.
    EXPECT_EQ(state.settings.reminders.count, 0);
}

TEST_F(ReminderPopup, WithoutPlaySoundItIsSilent) {
    // A sound file alone is not enough; the play flag is left out here on purpose.
    addPopup(9, 0, 0, "Quiet").soundFile = "bell.wav";
    // An interval of 0 repeats without a pause, so a sound played by mistake would show up within
    // the short wait.
    state.settings.options.reminderRepeatSeconds = 0;
    driver.onNextDialog([](Dialog& d) {
        d.wait(150);
        d.press(IDC_REMINDER_OK);
    });
    tick();
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ReminderPopup, SoundRepeatsEveryIntervalUntilAnswered) {
    addPopup(9, 0, REMIND_PLAY_SOUND, "Again and again").soundFile = "bell.wav";
    state.settings.options.reminderRepeatSeconds = 1;
    driver.onNextDialog([&](Dialog& d) {
        // Half an interval past the second repeat, so a timer that runs a little late or early
        // does not change the count of 3.
        d.wait(2500);
        EXPECT_EQ(sound.played.size(), 3u);  // at once, after 1 s and after 2 s
        d.press(IDC_REMINDER_OK);
    });
    tick();
    const std::size_t heard = sound.played.size();
    // Longer than the one-second interval: a repeat timer that outlived the pop-up would fire
    // within it.
    LetTimePass(1200);
    EXPECT_EQ(sound.played.size(), heard);
}

// A sound longer than the interval is never played over: the repeat that
// falls due meanwhile waits for its end. An answer ends it at once.
TEST_F(ReminderPopup, RepeatWaitsForALongSoundAndOkEndsItAtOnce) {
    addPopup(9, 0, REMIND_PLAY_SOUND, "A whole song").soundFile = "song.wav";
    state.settings.options.reminderRepeatSeconds = 0;
    // A held sound goes on until endSounds or a stop, which stands for a file longer than the
    // interval.
    sound.hold = true;
    driver.onNextDialog([&](Dialog& d) {
        // With an interval of 0 a repeat falls due long before this ends, yet only the first sound
        // may have started.
        d.wait(300);
        EXPECT_EQ(sound.played.size(), 1u) << "a repeat started while the sound still played";
        EXPECT_EQ(sound.playingCount(), 1u);
        sound.endSounds();
        d.wait(100);
        EXPECT_EQ(sound.played.size(), 2u) << "the repeat that fell due did not follow the sound's end";
        EXPECT_EQ(sound.playingCount(), 1u);
        d.press(IDC_REMINDER_OK);
        EXPECT_EQ(sound.playingCount(), 0u) << "the sound went on after OK";
    });
    tick();
    EXPECT_EQ(driver.pending(), 0u);
    // The first sound ended by itself and the second was cut off by OK, so one stop is counted,
    // not two.
    EXPECT_EQ(sound.stopped.size(), 1u);
    EXPECT_EQ(state.settings.reminders.count, 0);
}

TEST_F(ReminderPopup, EraseAsksFirstAndNoKeepsItSilentlyWhileAsking) {
    // This one has a repeat rule, so OK would only move it to the next day. That it is gone at the
    // end shows that Erase ignores the rule.
    addPopup(9, 0, REMIND_PLAY_SOUND | REMIND_NEXT_DAY, "Keep me").soundFile = "bell.wav";
    addPopup(9, 0, REMIND_PLAY_SOUND, "Then me").soundFile = "bell.wav";
    add(MakeReminder(2026, 12, 21, 9, 0, 0, "Tomorrow"));
    state.settings.options.reminderRepeatSeconds = 0;  // the sound follows itself
    // Set in the pop-up's handler and read in the message box's, which runs while the press on
    // Erase has not yet returned.
    std::size_t heardBeforeQuestion = 0;
    driver.onNextDialog([&](Dialog& d) {
        d.wait(100);
        EXPECT_FALSE(sound.played.empty());
        heardBeforeQuestion = sound.played.size();
        d.press(IDC_ERASE);  // answered No below
        d.wait(100);
        EXPECT_GT(sound.played.size(), heardBeforeQuestion);  // playing again
        // After No, all three are still in the table and the pop-up is still open for the second
        // press.
        EXPECT_EQ(state.settings.reminders.count, 3);
        d.press(IDC_ERASE);  // answered Yes below
    });
    // Message boxes are answered in the order queued here: No to the first question, Yes to the
    // second.
    driver.onNextMessageBox([&](MessageBox& box) {
        EXPECT_EQ(box.text(), kEraseQuestion);
        EXPECT_EQ(box.title(), kEraseTitle);
        EXPECT_EQ(box.buttons(), (std::vector<ULONG>{MBID_YES, MBID_NO}));
        // With an interval of 0 a sound would easily start in this time, so an unchanged count
        // means that the repeats are held while the question is open.
        LetTimePass(200);
        EXPECT_EQ(sound.played.size(), heardBeforeQuestion);
        box.press(MBID_NO);
    });
    driver.onNextMessageBox([](MessageBox& box) { box.press(MBID_YES); });
    // The next due one pops up at once.
    driver.onNextDialog([](Dialog& d) {
        EXPECT_EQ(d.text(IDC_REMINDER_TEXT), "Then me");
        d.press(IDC_REMINDER_OK);
    });
    tick();
    EXPECT_EQ(driver.pending(), 0u);
    // The first was erased, the second had no rule and went with OK, and the third is not due
    // until the next day.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Tomorrow"}));
}

struct SnoozeCase {
    std::vector<int> now;       // year, month, day, hour, minute
    std::vector<int> reminder;  // its moment, due by then
    std::vector<int> expected;
};

TEST_F(ReminderPopup, SnoozeMovesItNineMinutesOnFromNowToday) {
    // The nine minutes count from the clock, not from the reminder: due 10:50 and answered 10:55
    // gives 11:04. The next two cases carry past midnight, 23:58 on 28 February 2027 giving 0:07
    // on 1 March. In the last the reminder is 19 days overdue and still lands on today's date.
    for (const SnoozeCase& c : {SnoozeCase{{2026, 12, 20, 10, 55}, {2026, 12, 20, 10, 50}, {2026, 12, 20, 11, 4}},
                                SnoozeCase{{2027, 3, 15, 23, 55}, {2027, 3, 15, 23, 55}, {2027, 3, 16, 0, 4}},
                                SnoozeCase{{2027, 2, 28, 23, 58}, {2027, 2, 28, 23, 58}, {2027, 3, 1, 0, 7}},
                                SnoozeCase{{2028, 2, 29, 9, 0}, {2028, 2, 29, 9, 0}, {2028, 2, 29, 9, 9}},
                                SnoozeCase{{2026, 12, 20, 9, 0}, {2026, 12, 1, 8, 0}, {2026, 12, 20, 9, 9}}}) {
        // Only the count is reset. The next add writes slot 0 again, and assigning the unique_ptr
        // frees the reminder of the round before.
        state.settings.reminders.count = 0;
        localTime.set(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4]);
        const auto& r = c.reminder;
        add(MakeReminder(r[0], r[1], r[2], r[3], r[4], REMIND_NEXT_WEEK, "Snoozed"));
        driver.onNextDialog([](Dialog& d) { d.press(IDC_SNOOZE); });
        tick();
        EXPECT_EQ(driver.pending(), 0u);
        ASSERT_EQ(state.settings.reminders.count, 1);
        EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), c.expected);
        // The weekly rule is kept for later but not applied now, or the date would have moved by
        // seven days.
        EXPECT_EQ(state.settings.reminders.entries[0]->flags, REMIND_NEXT_WEEK);
    }
}

TEST_F(ReminderPopup, ReviseOpensTheEditorAndAnUnchangedReminderPopsUpAgain) {
    addPopup(9, 0, REMIND_NEXT_HOUR, "Revised");
    // Three dialogs open in turn within one tick: the pop-up, the editor, and the pop-up again.
    // Their handlers are queued in that order.
    driver.onNextDialog([](Dialog& d) { d.press(IDC_REVISE); });
    driver.onNextDialog([](Dialog& editor) {
        EXPECT_EQ(editor.title(), "Task Scheduler...");
        EXPECT_EQ(editor.text(IDC_EDIT_TEXT), "Revised");
        // OK without a change leaves the moment at 9:00, still before the clock's 9:30, so the
        // reminder is due again at once.
        editor.press(IDC_EDITOR_OK);
    });
    driver.onNextDialog([](Dialog& d) {
        EXPECT_EQ(d.text(IDC_REMINDER_TEXT), "Revised");
        d.press(IDC_REMINDER_OK);
    });
    tick();
    EXPECT_EQ(driver.pending(), 0u);
    ASSERT_EQ(state.settings.reminders.count, 1);
    // The hourly rule moves 9:00 to 10:00, which is after 9:30, so no further pop-up follows.
    EXPECT_EQ(MomentOf(*state.settings.reminders.entries[0]), (std::vector<int>{2026, 12, 20, 10, 0}));
}

TEST_F(ReminderPopup, TwoOfOneMinutePopUpOneAfterTheOther) {
    addPopup(9, 30, 0, "First");
    addPopup(9, 30, 0, "Second");
    std::vector<std::string> shown;
    // One handler for each expected pop-up. Both write to shown, which outlives them because tick
    // returns only after the last answer.
    for (int k = 0; k < 2; ++k) {
        driver.onNextDialog([&](Dialog& d) {
            shown.push_back(d.text(IDC_REMINDER_TEXT));
            d.press(IDC_REMINDER_OK);
        });
    }
    // A single check has to serve both; the second does not wait for another tick.
    tick();
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(state.settings.reminders.count, 0);
}

}  // namespace
}  // namespace pennant::test
