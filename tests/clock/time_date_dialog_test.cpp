// The Time/Date Options dialog, real and offscreen, driven as a person
// would, over a real bar whose clock item shows what the dialog chooses.
#include "clock/time_date_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <optional>

#include "clock/clock_timer.h"
#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "pm/window.h"
#include "shell/program.h"
#include "support/dialog_driver.h"
#include "support/fake_clock_services.h"
#include "support/fake_platform.h"
#include "support/offscreen_platform.h"

namespace pennant {
namespace {

// A click on a radio button or check box lands where a person clicks: on
// its circle or box and label, not at the middle of its (wider) control.
void ClickChoice(test::Dialog& d, USHORT id) {
    // The cast gives null when the control is missing or is not a button, and the ASSERT below
    // then leaves this helper before the pointer is used. It leaves ClickChoice alone: the calling
    // test runs on with the failure recorded.
    auto* button = qobject_cast<QAbstractButton*>(d.control(id));
    ASSERT_NE(button, nullptr) << id;
    QStyleOptionButton option;
    option.initFrom(button);
    // initFrom() copies general widget state such as rectangle, direction and font, but not the
    // label. The style measures the click area from this text, so without it the rectangle would
    // not cover the label.
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect target = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option, button);
    const QPointF at(target.center());
    const QPointF global(button->mapToGlobal(target.center()));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The buttons argument is the state after the event, so the release passes NoButton where the
    // press passes LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers before it returns, so callers can check the dialog's reaction straight
    // after ClickChoice, and the events may live on the stack.
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

MRESULT BarClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

// Gives each test a fixed local time, a bar with a running minute timer, and a driver for the
// dialog. The bar and the dialog work on the same `state`, so a choice made in the dialog can be
// read back from the bar's menu.
class TimeDateDialogTest : public testing::Test, protected test::OffscreenPlatform {
  protected:
    TimeDateDialogTest() {
        // Thirty seconds past the minute, so that the wait to the next whole minute (30 s) differs
        // from a full minute.
        localTime.set(1994, 3, 5, 9, 5, 30);
        state.bar.windows = WinCreateStdWindow("Pennant", BarClientProc, 1);
        state.settings.options.clockMode = CLOCK_TIME_DATE;
        state.settings.options.chimePath = "/opt/pennant/share/pennant/CHIME.WAV";
        StartMinuteTimer(state.clock, state.bar.windows.client);
    }
    // Runs before the members and the platform base are destroyed, so the window goes while
    // `state` and the platform still exist.
    ~TimeDateDialogTest() override { WinDestroyWindow(state.bar.windows.frame); }

    // Returns the text exactly as the menu holds it, including the leading and trailing blanks the
    // tests compare.
    std::string BarClock() { return WinQueryMenuItemText(state.bar.windows.menu, 999); }

    test::DialogDriver driver;
    Program state;
};

TEST_F(TimeDateDialogTest, OpensWithTheCurrentOptions) {
    state.settings.options.chimeEnabled = 0;
    driver.onNextDialog([&](test::Dialog& d) {
        EXPECT_EQ(d.title(), "Set Time/Date Options...");
        // The clock modes double as the ids of their radio buttons. Of 101 to 107 just 104 may be
        // checked, the button of the mode set by the fixture.
        for (USHORT mode = 101; mode <= 107; ++mode) EXPECT_EQ(d.checked(mode), mode == 104) << mode;
        EXPECT_FALSE(d.checked(IDC_PLAY_CHIME));
        EXPECT_EQ(d.text(IDC_CHIME_PATH), "/opt/pennant/share/pennant/CHIME.WAV");
        d.press(IDC_TIME_DATE_OK);
    });
    ShowTimeDateOptions({state.settings.options, state.clock, state.bar.windows, state.fileDialog});
    // Nothing pending means the dialog did open and the callback ran; otherwise its expectations
    // would have been skipped unnoticed.
    EXPECT_EQ(driver.pending(), 0u);
}

TEST_F(TimeDateDialogTest, BarClockFollowsTheRadioButtonsWhileOpen) {
    driver.onNextDialog([&](test::Dialog& d) {
        // Taken inside the open dialog, so the start made by the fixture is not mistaken for one
        // caused by the click.
        const std::size_t startsBefore = minuteTimer.starts.size();
        ClickChoice(d, CLOCK_INTL_TIME);
        EXPECT_EQ(state.settings.options.clockMode, CLOCK_INTL_TIME);
        EXPECT_EQ(BarClock(), " 9:05  ");
        // The timer was stopped and started again on the next whole minute.
        EXPECT_GT(minuteTimer.starts.size(), startsBefore);
        // The time is 9:05:30, so 60 - 30 = 30 seconds remain, or 30000 ms.
        EXPECT_EQ(minuteTimer.starts.back().firstMilliseconds, 30000u);
        EXPECT_EQ(state.clock.clockFirstTick, 0);

        ClickChoice(d, CLOCK_DATE);
        EXPECT_EQ(BarClock(), "March 5, 1994  ");
        ClickChoice(d, CLOCK_NONE);
        EXPECT_EQ(state.settings.options.clockMode, CLOCK_NONE);
        EXPECT_EQ(BarClock(), "");
        // Chosen while the clock is off, so the checks after the dialog also cover the text coming
        // back from empty.
        ClickChoice(d, CLOCK_INTL_TIME_DATE);
        d.press(IDC_TIME_DATE_OK);
    });
    ShowTimeDateOptions({state.settings.options, state.clock, state.bar.windows, state.fileDialog});
    EXPECT_EQ(state.settings.options.clockMode, CLOCK_INTL_TIME_DATE);
    EXPECT_EQ(BarClock(), " 9:05  5 March 1994  ");
    EXPECT_TRUE(minuteTimer.running);
}

TEST_F(TimeDateDialogTest, EscStoresEverythingAsOkDoes) {
    driver.onNextDialog([&](test::Dialog& d) {
        ClickChoice(d, CLOCK_DATE);
        ClickChoice(d, IDC_PLAY_CHIME);
        d.replace(IDC_CHIME_PATH, "/home/me/sounds/gong.wav");
        d.pressEsc();
    });
    ShowTimeDateOptions({state.settings.options, state.clock, state.bar.windows, state.fileDialog});
    EXPECT_EQ(state.settings.options.clockMode, CLOCK_DATE);
    EXPECT_EQ(state.settings.options.chimeEnabled, 0);
    EXPECT_EQ(state.settings.options.chimePath, "/home/me/sounds/gong.wav");
    EXPECT_EQ(BarClock(), "March 5, 1994  ");
    EXPECT_TRUE(minuteTimer.running);
}

TEST_F(TimeDateDialogTest, TestChimePlaysTheFieldAndAnEmptyFieldGivesTheAlarm) {
    driver.onNextDialog([&](test::Dialog& d) {
        d.replace(IDC_CHIME_PATH, "/home/me/sounds/gong.wav");
        d.press(IDC_TEST_CHIME);
        // The test button plays what the field holds now and stores it as well, before OK is
        // pressed.
        EXPECT_EQ(sound.played, std::vector<std::string>{"/home/me/sounds/gong.wav"});
        EXPECT_EQ(state.settings.options.chimePath, "/home/me/sounds/gong.wav");

        d.clear(IDC_CHIME_PATH);
        d.press(IDC_TEST_CHIME);
        // Still one sound, the earlier one: the empty field adds no playback and raises the alarm
        // instead.
        EXPECT_EQ(sound.played.size(), 1u);
        EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_NOTE});
        EXPECT_EQ(state.settings.options.chimePath, "");
        d.press(IDC_TIME_DATE_OK);
    });
    ShowTimeDateOptions({state.settings.options, state.clock, state.bar.windows, state.fileDialog});
    EXPECT_EQ(state.settings.options.chimePath, "");
}

}  // namespace
}  // namespace pennant
