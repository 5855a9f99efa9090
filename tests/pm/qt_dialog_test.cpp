// The modal dialog layer on a dialog template of its own, driven as a person would.
#include <QAccessible>
#include <QApplication>
#include <QScreen>

#include "pm/dialog.h"
#include "pm/system_values.h"
#include "qt_fixture.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

constexpr ULONG kTestDialogId = 9001;
// These ids come back in the low half of mp1, in WM_CONTROL for notifications and in WM_COMMAND
// for buttons.
constexpr USHORT kName = 102, kSmall = 201, kLarge = 202, kRed = 203, kBlue = 204, kBold = 301, kList = 401,
                 kApply = 501;

// Works on its own copy of the control, so it can wrap a Control(...) call inside the list. Radio
// buttons with the same number exclude each other.
ControlTemplate InGroup(ControlTemplate control, int group) {
    control.group = group;
    return control;
}

const DialogTemplate& TestDialog() {
    // Built once and kept until the program ends, because the fixture hands its address to the
    // dialog backend for each test.
    static const DialogTemplate dialog = [] {
        DialogTemplate made{kTestDialogId, "Test Dialog...", 400, 300, {}};
        made.controls = {
            Control(ControlKind::Static, 0, "~Name:", 10, 10, 60, 22),
            Control(ControlKind::Entry, kName, "", 80, 10, 200, 22),
            Control(ControlKind::GroupBox, 0, "Size", 10, 40, 180, 80),
            InGroup(Control(ControlKind::RadioButton, kSmall, "~Small", 20, 60, 150, 22), 1),
            InGroup(Control(ControlKind::RadioButton, kLarge, "~Large", 20, 85, 150, 22), 1),
            Control(ControlKind::GroupBox, 0, "Colour", 200, 40, 180, 80),
            InGroup(Control(ControlKind::RadioButton, kRed, "~Red", 210, 60, 150, 22), 2),
            InGroup(Control(ControlKind::RadioButton, kBlue, "Bl~ue", 210, 85, 150, 22), 2),
            Control(ControlKind::CheckBox, kBold, "~Bold", 10, 125, 150, 22),
            Control(ControlKind::ListBox, kList, "", 10, 150, 200, 100),
            Control(ControlKind::PushButton, kApply, "~Apply", 220, 260, 80, 28),
            Control(ControlKind::DefaultPushButton, DID_OK, "~OK", 310, 260, 80, 28),
        };
        // Index 1 is the kName entry field. Putting a control ahead of it in the list would move
        // the limit of 8 characters to another control.
        made.controls[1].textLimit = 8;
        return made;
    }();
    return dialog;
}

// The first five members record what TestDialogProc saw. The two flags steer its WM_INITDLG
// handling, so a test sets them before it calls Run().
struct Seen {
    void* initParams = nullptr;
    std::vector<ULONG> commands;
    std::vector<std::pair<USHORT, USHORT>> controls;  // id, notification
    std::vector<SHORT> selections;                    // the selected line at each LN_SELECT
    ULONG timerTicks = 0;
    bool startTimer = false;
    bool dismissAtOnce = false;
};
// A global because the dialog procedure is a plain function with no object to write to. The
// fixture's constructor resets it, so nothing carries over from one test to the next.
Seen g_seen;

// Notes each message of interest in g_seen. A case that returns 0 keeps the message from default
// processing; one that breaks hands it on to WinDefDlgProc.
MRESULT TestDialogProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            // mp2 carries the last argument of WinDlgBox, which Run() sets to &g_seen.
            g_seen.initParams = reinterpret_cast<void*>(mp2);
            CenterDialog(dialog);
            for (const char* line : {"one", "two", "three"}) WinInsertLboxItem(dialog, kList, LIT_END, line);
            if (g_seen.startTimer) WinStartTimer(dialog, 7, 10);
            if (g_seen.dismissAtOnce) WinDismissDlg(dialog, 55);
            return 0;
        case WM_CONTROL:
            g_seen.controls.emplace_back(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
            // The selection is read while the notification is being handled, so the record shows
            // what a program would find at that moment.
            if (SHORT2FROMMP(mp1) == LN_SELECT) g_seen.selections.push_back(WinQueryLboxSelectedItem(dialog, kList));
            return 0;
        case WM_TIMER:
            // The id is compared first, so ticks of other timers are not counted. The third tick
            // of timer 7 ends the dialog with 77.
            if (SHORT1FROMMP(mp1) == 7 && ++g_seen.timerTicks == 3) WinDismissDlg(dialog, 77);
            return 0;
        case WM_COMMAND:
            g_seen.commands.push_back(SHORT1FROMMP(mp1));
            if (SHORT1FROMMP(mp1) == kApply) {
                // Returning right after this keeps kApply from the default processing, which would
                // end the dialog. DID_OK and DID_CANCEL take the break and do end it.
                WinSetDlgItemText(dialog, kName, "applied");
                return 0;
            }
            break;
        default:
            break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

class QtDialogTest : public QtTest {
  protected:
    QtDialogTest() {
        // The reset comes before the test body, so flags set there are still in place when Run()
        // starts the dialog.
        g_seen = Seen{};
        backends_.dialogs.addTemplate(&TestDialog());
    }

    // Blocks until the dialog ends and returns its result. The driver's actions therefore have to
    // be registered beforehand, and the records are checked afterwards.
    ULONG Run() { return WinDlgBox(HWND_DESKTOP, NULLHANDLE, TestDialogProc, kTestDialogId, &g_seen); }

    DialogDriver driver_;
};

TEST_F(QtDialogTest, EscArrivesAsCancelAndDefaultProcessingEndsTheDialog) {
    driver_.onNextDialog([](Dialog& d) {
        EXPECT_EQ(d.title(), "Test Dialog...");
        EXPECT_EQ(d.lines(kList), (std::vector<std::string>{"one", "two", "three"}));
        WinSetWindowText(d.hwnd(), "Renamed");
        EXPECT_EQ(d.title(), "Renamed");
        WinSetWindowText(WinWindowFromID(d.hwnd(), kApply), "~Use");
        // The text comes back with its tilde, as it was set, not in the form Qt displays.
        EXPECT_EQ(d.text(kApply), "~Use");
        d.pressEsc();
    });
    EXPECT_EQ(Run(), DID_CANCEL);
    EXPECT_EQ(g_seen.initParams, &g_seen);
    // Esc reaches the procedure as an ordinary WM_COMMAND before default processing turns it into
    // the dialog's result.
    EXPECT_EQ(g_seen.commands, std::vector<ULONG>{DID_CANCEL});
}

TEST_F(QtDialogTest, EnterPressesTheDefaultButtonAndOtherButtonsSendTheirCommands) {
    driver_.onNextDialog([](Dialog& d) {
        d.press(kApply);
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.text(kName), "applied");
        // Enter is pressed in the entry field, not on a button, so DID_OK can come only from the
        // default button.
        d.pressEnterIn(kName);
    });
    EXPECT_EQ(Run(), DID_OK);
    EXPECT_EQ(g_seen.commands, (std::vector<ULONG>{kApply, DID_OK}));
}

TEST_F(QtDialogTest, RadioButtonsExcludeEachOtherWithinTheirGroupOnly) {
    driver_.onNextDialog([](Dialog& d) {
        d.click(kSmall);
        d.click(kRed);
        d.click(kLarge);
        d.click(kBold);
        // Large took the mark from Small in group 1. Red is in group 2 and keeps its mark, and
        // Bold belongs to no group.
        EXPECT_FALSE(d.checked(kSmall));
        EXPECT_TRUE(d.checked(kLarge));
        EXPECT_TRUE(d.checked(kRed));
        EXPECT_TRUE(d.checked(kBold));
        // The program may set and clear any of them.
        WinCheckButton(d.hwnd(), kLarge, BST_UNCHECKED);
        WinCheckButton(d.hwnd(), kBlue, BST_CHECKED);
        // Clearing Large leaves group 1 with no button checked, while checking Blue took the mark
        // from Red, so exclusion works for the program's calls too.
        EXPECT_EQ(WinQueryButtonCheckstate(d.hwnd(), kLarge), BST_UNCHECKED);
        EXPECT_EQ(WinQueryButtonCheckstate(d.hwnd(), kRed), BST_UNCHECKED);
        EXPECT_EQ(WinQueryButtonCheckstate(d.hwnd(), kBlue), BST_CHECKED);
        d.press(DID_OK);
    });
    EXPECT_EQ(Run(), DID_OK);
    const std::vector<std::pair<USHORT, USHORT>> clicks = {
        {kSmall, BN_CLICKED}, {kRed, BN_CLICKED}, {kLarge, BN_CLICKED}, {kBold, BN_CLICKED}};
    EXPECT_EQ(g_seen.controls, clicks);  // setting a check state reports nothing
}

// Assistive technology hears radio buttons as radio buttons and check
// boxes as check boxes, each with its checked state.
TEST_F(QtDialogTest, RadioButtonsAndCheckBoxesKeepTheirAccessibleRoles) {
    driver_.onNextDialog([](Dialog& d) {
        d.click(kLarge);
        for (const USHORT id : {kSmall, kLarge, kRed, kBlue}) {
            QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(d.control(id));
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->role(), QAccessible::RadioButton) << id;
            // Only Large was clicked, so the other three have to report unchecked, including both
            // buttons of the colour group.
            EXPECT_EQ(bool(radio->state().checked), id == kLarge) << id;
        }
        EXPECT_EQ(QAccessible::queryAccessibleInterface(d.control(kBold))->role(), QAccessible::CheckBox);
        // The accessible name is the template's "~Small" without the mnemonic mark.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(d.control(kSmall))->text(QAccessible::Name), "Small");
        d.press(DID_OK);
    });
    Run();
}

TEST_F(QtDialogTest, EntryFieldKeepsItsTextLimit) {
    driver_.onNextDialog([](Dialog& d) {
        d.type(kName, "abcdefghij");
        // Ten characters were typed against the template's limit of 8, so the last two are
        // dropped.
        EXPECT_EQ(d.text(kName), "abcdefgh");
        WinSetDlgItemTextLimit(d.hwnd(), kName, 3);
        // Lowering the limit also cuts text already in the field, from eight characters to three.
        EXPECT_EQ(WinQueryDlgItemText(d.hwnd(), kName), "abc");
        // The limit counts characters, in any script, however many bytes
        // of UTF-8 they take.
        d.replace(kName, "\u00e9t\u00e9!");
        // Four characters were offered and three fit. Those three take five bytes of UTF-8, so a
        // limit counted in bytes would have cut sooner.
        EXPECT_EQ(d.text(kName), "\u00e9t\u00e9");
        d.replace(kName, "\u0436");
        d.type(kName, "\u00e7\u00e7");
        // One character plus two typed makes exactly three, so nothing is lost, although the text
        // is six bytes long.
        EXPECT_EQ(d.text(kName), "\u0436\u00e7\u00e7");
        d.press(DID_OK);
    });
    Run();
    ASSERT_FALSE(g_seen.controls.empty());
    // The first notification comes from typing, since setting up the dialog puts nothing in this
    // field.
    EXPECT_EQ(g_seen.controls.front(), std::make_pair(kName, EN_CHANGE));
}

// A paste longer than the room left goes in up to the limit, cut between
// two characters (never between the halves of one beyond the BMP).
TEST_F(QtDialogTest, APasteIsCutAtTheLimitOnACharacterBoundary) {
    driver_.onNextDialog([](Dialog& d) {
        d.type(kName, "ab");
        d.paste(kName, "\u0416\u0417\u0418\u0419\u041a\u041b\u041c\u041d");
        // Two characters are in the field, so six of the eight pasted ones fit.
        EXPECT_EQ(d.text(kName), "ab\u0416\u0417\u0418\u0419\u041a\u041b");
        d.clear(kName);
        d.paste(kName, "abcdefg\U0001F600\U0001F600");
        // Seven letters leave room for one more character. The emoji takes two UTF-16 units, so
        // the text is nine QChars long and a limit counted in QChars would not let it in whole.
        EXPECT_EQ(d.text(kName), "abcdefg\U0001F600");
        // With the field full a paste adds nothing and takes nothing away.
        d.paste(kName, "xyz");
        EXPECT_EQ(d.text(kName), "abcdefg\U0001F600");
        d.press(DID_OK);
    });
    Run();
}

TEST_F(QtDialogTest, ListBoxReportsSelectionAndEnter) {
    driver_.onNextDialog([](Dialog& d) {
        d.select(kList, 1);
        EXPECT_EQ(WinQueryLboxSelectedItem(d.hwnd(), kList), 1);
        EXPECT_EQ(WinQueryLboxItemText(d.hwnd(), kList, 1), "two");
        d.doubleClick(kList, 2);
        d.pressEnterIn(kList);
        EXPECT_TRUE(d.isOpen());  // Enter in a list is the list's, not the default button's
        // Changing the lines is not a selection.
        WinDeleteAllLboxItems(d.hwnd(), kList);
        // With the lines gone there is no selected line, and the expected selections at the end
        // show that no LN_SELECT was sent for it.
        EXPECT_EQ(WinQueryLboxSelectedItem(d.hwnd(), kList), LIT_NONE);
        d.pressEsc();
    });
    Run();
    std::vector<std::pair<USHORT, USHORT>> enters;
    // The list box's selection notifications are in the same record, so the LN_ENTER ones are
    // picked out before counting.
    for (const auto& control : g_seen.controls) {
        if (control.second == LN_ENTER) enters.push_back(control);
    }
    EXPECT_EQ(enters.size(), 2u);
    EXPECT_EQ(g_seen.selections, (std::vector<SHORT>{1, 2}));
}

TEST_F(QtDialogTest, TimersTickWhileTheDialogRuns) {
    const FrameWindows bar = MakeBar();
    // This timer belongs to the bar's client window, whose procedure records what it gets, so the
    // dialog's own loop must serve other windows as well.
    WinStartTimer(bar.client, 1, 10);
    g_seen.startTimer = true;
    driver_.onNextDialog([](Dialog& d) {
        // Waits in steps of 20 ms and gives up after 5000 ms, so a timer that does not tick cannot
        // hold this loop for ever.
        for (int waited = 0; d.isOpen() && waited < 5000; waited += 20) d.wait(20);
    });
    // 77 is the value the third tick passes to WinDismissDlg.
    EXPECT_EQ(Run(), 77u);
    EXPECT_FALSE(ReceivedOf(WM_TIMER).empty());  // the bar's timer too
}

TEST_F(QtDialogTest, DialogIsCentredInPmCoordinates) {
    driver_.onNextDialog([](Dialog& d) {
        const SWP pos = WinQueryWindowPos(d.hwnd());
        const LONG screenWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
        const LONG screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
        EXPECT_EQ(pos.cx, 400);
        EXPECT_EQ(pos.cy, 300);
        EXPECT_EQ(pos.x, (screenWidth - 400) / 2);
        EXPECT_EQ(pos.y, (screenHeight - 300) / 2);
        d.pressEsc();
    });
    Run();
}

TEST_F(QtDialogTest, DismissedWhileStartingItNeverShows) {
    g_seen.dismissAtOnce = true;
    // WM_INITDLG dismisses the dialog with 55 before it is shown, and that value still comes back
    // as the result.
    EXPECT_EQ(Run(), 55u);  // no driver actions: a shown dialog would fail the test
    // No template is registered under 4242, so the call reports an error instead of opening
    // anything.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, NULLHANDLE, TestDialogProc, 4242, nullptr), DID_ERROR);
}

// Both calls return inside OpensDialogProc, so their results are kept here for the test to read
// after the message loop ends.
ULONG g_quitDialogResult = 0;
ULONG g_quitBoxAnswer = 0;

MRESULT QuittingDialogProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // The quit waits for a timer tick, so it arrives once the dialog's loop is running and not
    // during start-up.
    if (msg == WM_INITDLG) WinStartTimer(dialog, 3, 10);
    // The session ends while the dialog is open.
    if (msg == WM_TIMER) WinPostMsg(dialog, WM_QUIT, 0, 0);
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

MRESULT OpensDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_COMMAND) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    // Blocks inside the bar's WM_COMMAND handling. The dialog's loop runs nested in WinMessageLoop
    // and is the one that takes WM_QUIT.
    g_quitDialogResult = WinDlgBox(HWND_DESKTOP, hwnd, QuittingDialogProc, kTestDialogId, nullptr);
    g_quitBoxAnswer = WinMessageBox(HWND_DESKTOP, hwnd, "Close it?", "", 0, MB_YESNO | MB_QUERY);
    return 0;
}

// A WM_QUIT taken in a dialog's loop ends the dialog and the message loop;
// a box asked for on the way out answers as Esc would, without showing.
TEST_F(QtDialogTest, WmQuitEndsTheDialogAndTheMessageLoop) {
    driver_.onNextDialog([](Dialog& d) {
        for (int waited = 0; d.isOpen() && waited < 5000; waited += 20) d.wait(20);
    });
    // Built directly instead of with MakeBar(), because the client needs OpensDialogProc in place
    // of the recording procedure.
    const FrameWindows bar = WinCreateStdWindow("Pennant", OpensDialogProc, MENU_BAR);
    // Posted, not sent, so the dialog opens from within WinMessageLoop.
    WinPostMsg(bar.client, WM_COMMAND, 12, 0);
    // Returns only if the quit taken by the dialog's loop is passed on to this outer one.
    WinMessageLoop();
    EXPECT_EQ(g_quitDialogResult, DID_ERROR);
    // The box has Yes and No but no Cancel, so Esc counts as No.
    EXPECT_EQ(g_quitBoxAnswer, MBID_NO);
}

}  // namespace
}  // namespace pennant::test
