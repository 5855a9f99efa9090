// The Pop-Up Menu Options dialog, driven as a person would.
#include "editor/popup_options_dialog.h"

#include "editor_fixture.h"
#include "pm/window.h"

namespace pennant::test {
namespace {

class PopupOptionsTest : public EditorTest {
  protected:
    // Unless `actions` closes the dialog, it ends with OK, which stores the options and tells the
    // hook even when nothing was changed.
    void withDialog(const std::function<void(Dialog&)>& actions) {
        driver.onNextDialog([&](Dialog& d) {
            actions(d);
            if (d.isOpen()) d.press(DID_OK);
        });
        ShowPopupMenuOptions(state.settings.options, state.bar);
        EXPECT_EQ(driver.pending(), 0u);
    }
    // Asks the window itself and not the hideBar option, so a stored option without effect on the
    // bar is noticed.
    bool barShown() const { return (WinQueryWindowPos(state.bar.windows.frame).fl & SWP_SHOW) != 0; }
};

TEST_F(PopupOptionsTest, OpensWithTheDefaults) {
    withDialog([](Dialog& d) {
        EXPECT_EQ(d.title(), "Pop-Up Menu Options...");
        EXPECT_EQ(d.text(101), " PopUp Menu Mouse Setting ");
        EXPECT_TRUE(d.checked(ID_POPUP_CHORD));
        EXPECT_FALSE(d.checked(ID_POPUP_BUTTON3));
        EXPECT_TRUE(d.checked(ID_POPUP_ENABLED));
        EXPECT_TRUE(d.enabled(ID_POPUP_ENABLED));
        EXPECT_FALSE(d.checked(ID_HIDE_BAR));
        EXPECT_TRUE(d.enabled(ID_HIDE_BAR));
    });
}

TEST_F(PopupOptionsTest, TheBarCanBeHiddenOnlyWhileThePopUpIsEnabled) {
    withDialog([](Dialog& d) {
        // The two boxes hold each other: with the pop-up off, the bar cannot be hidden, and with
        // the bar hidden, the pop-up cannot be turned off. One way to the menus thus remains.
        d.click(ID_POPUP_ENABLED);
        EXPECT_FALSE(d.enabled(ID_HIDE_BAR));
        d.click(ID_POPUP_ENABLED);
        d.click(ID_HIDE_BAR);
        EXPECT_FALSE(d.enabled(ID_POPUP_ENABLED));
        EXPECT_TRUE(d.enabled(ID_HIDE_BAR));
    });
}

TEST_F(PopupOptionsTest, OkStoresAndTellsTheHookOnce) {
    state.settings.options.barAtTop = 0;
    state.settings.options.forceOnTop = 0;
    withDialog([](Dialog& d) {
        d.click(ID_POPUP_BUTTON3);
        EXPECT_FALSE(d.checked(ID_POPUP_CHORD));
        d.press(DID_OK);
    });
    // The number is written out, while the Esc test uses POPUP_BUTTON3 for the same choice, so a
    // change of the constant's value shows here.
    EXPECT_EQ(state.settings.options.popupTrigger, 1049);
    ASSERT_EQ(hook.calls.size(), 1u);
    EXPECT_EQ(hook.calls[0], (pm::HookOptions{0, state.bar.metrics.barHeight, 0, 1, 1049}));
}

TEST_F(PopupOptionsTest, HidingTheBarTakesItAwayAtOnceAndUncheckingBringsItBack) {
    // The bar is shown first, since otherwise finding it hidden later would prove nothing.
    WinSetWindowPos(state.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, SWP_SHOW);
    withDialog([](Dialog& d) {
        d.click(ID_HIDE_BAR);
        d.press(DID_OK);
    });
    EXPECT_EQ(state.settings.options.hideBar, 1);
    EXPECT_FALSE(barShown());
    withDialog([](Dialog& d) {
        EXPECT_TRUE(d.checked(ID_HIDE_BAR));
        d.click(ID_HIDE_BAR);
        d.pressEnter();
    });
    EXPECT_EQ(state.settings.options.hideBar, 0);
    EXPECT_TRUE(barShown());
}

TEST_F(PopupOptionsTest, EscStoresLikeOk) {
    withDialog([](Dialog& d) {
        d.click(ID_POPUP_BUTTON3);
        d.click(ID_POPUP_ENABLED);
        d.pressEsc();
    });
    EXPECT_EQ(state.settings.options.popupTrigger, POPUP_BUTTON3);
    EXPECT_EQ(state.settings.options.popupEnabled, 0);
    // Closing by Esc tells the hook once, just as OK does.
    EXPECT_EQ(hook.calls.size(), 1u);
}

TEST_F(PopupOptionsTest, AnUnknownTriggerShowsNeitherButtonAndIsKept) {
    // This value belongs to neither button. OK with no button chosen must leave it alone and not
    // put a default in its place.
    state.settings.options.popupTrigger = 1234;
    withDialog([](Dialog& d) {
        EXPECT_FALSE(d.checked(ID_POPUP_CHORD));
        EXPECT_FALSE(d.checked(ID_POPUP_BUTTON3));
    });
    EXPECT_EQ(state.settings.options.popupTrigger, 1234);
    // The hook is given the kept value too, so the stored options and the hook do not drift apart.
    EXPECT_EQ(hook.calls.back().popupTrigger, 1234);
}

}  // namespace
}  // namespace pennant::test
