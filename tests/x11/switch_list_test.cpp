// The switch list over real windows under Xvfb and openbox.
#include "pm/switch_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "pm/x11/x11_switch_list.h"
#include "support/test_environment.h"
#include "x11/test_bar.h"
#include "x11/x11_clients.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using pm::x11::X11SwitchList;

// Gives the first match, or nothing when the handle is not in the list. An index rather than a
// pointer lets the tests compare the order of two windows.
std::optional<std::size_t> PositionOf(const std::vector<SWENTRY>& list, HWND hwnd) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].swctl.hwnd == hwnd) return i;
    }
    return std::nullopt;
}

// The pointer leads into the caller's list, so that list has to be a named variable that outlives
// it. Null means the handle is not listed.
const SWENTRY* EntryOf(const std::vector<SWENTRY>& list, HWND hwnd) {
    const auto at = PositionOf(list, hwnd);
    return at ? &list[*at] : nullptr;
}

class SwitchListTest : public ::testing::Test {
  protected:
    // Both members are made anew for each test, before its body and so before its check for an X
    // server.
    XProbe probe;
    pm::xcb::QtDisplay display;
};

TEST_F(SwitchListTest, ListsWindowsOldestFirstWithTheBarUnderItsFrameHandle) {
    PENNANT_REQUIRE_X11();
    TestBar bar(probe, {});
    Xterm first(probe, UniqueTitle("first"));
    Xterm second(probe, UniqueTitle("second"));
    // The callback tells the list which handle stands for the bar. It refers to bar, which is
    // declared earlier and therefore outlives switchList.
    X11SwitchList switchList(*display.server(), {[&] { return bar.frame(); }, {}});

    const std::vector<SWENTRY> list = switchList.querySwitchList();

    const auto firstAt = PositionOf(list, first.window());
    const auto secondAt = PositionOf(list, second.window());
    ASSERT_TRUE(firstAt && secondAt);
    // Just the relative order is checked, since other windows, such as the bar, are in the list as
    // well.
    EXPECT_LT(*firstAt, *secondAt);
    EXPECT_EQ(list[*firstAt].swctl.szSwtitle, first.title());
    EXPECT_EQ(list[*firstAt].swctl.idProcess, first.pid());
    EXPECT_EQ(list[*firstAt].swctl.uchVisibility, SWL_VISIBLE);
    EXPECT_EQ(list[*firstAt].hswitch, first.window());
    // The bar is there under its own handle, never under its X window.
    EXPECT_TRUE(PositionOf(list, bar.frame()));
    EXPECT_FALSE(PositionOf(list, bar.window()));
    EXPECT_EQ(switchList.querySwitchHandle(first.window(), first.pid()), HSWITCH(first.window()));
    // The process has to match as well as the window: with the pid one too high the answer is 0,
    // although the window exists.
    EXPECT_EQ(switchList.querySwitchHandle(first.window(), first.pid() + 1), 0u);
}

TEST_F(SwitchListTest, TitlesComeFromNetWmNameThenFromWmName) {
    PENNANT_REQUIRE_X11();
    Xterm xterm(probe, UniqueTitle("title"));
    std::unique_ptr<pm::SwitchListService> opened_ = pm::x11::OpenSwitchList(display);
    pm::SwitchListService& switchList = *opened_;
    // The cases run in order on the same xterm, so each one starts from the titles that the one
    // before it left behind.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string expected;
    } cases[] = {
        {"UTF-8 _NET_WM_NAME",
         [&] {
             // The literal is split before the "e" because that letter is a hex digit and would
             // otherwise be read as part of the \x9F escape.
             probe.setUtf8(xterm.window(), probe.ewmh._NET_WM_NAME,
                           "Gr\xC3\xBC\xC3\x9F"
                           "e \xE2\x98\x83");
         },
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x98\x83"},
        {"broken UTF-8", [&] { probe.setUtf8(xterm.window(), probe.ewmh._NET_WM_NAME, "a\xC3(b"); }, "a?(b"},
        {"Latin-1 WM_NAME", [&] { probe.setLatin1Name(xterm.window(), "caf\xE9"); }, "caf\xC3\xA9"},
        // Long titles are cut to the title field, never inside a character.
        {"600 characters", [&] { probe.setUtf8(xterm.window(), probe.ewmh._NET_WM_NAME, std::string(600, 'x')); },
         std::string(SWITCH_TITLE_SIZE - 1, 'x')},
        {"a character across the field's end",
         [&] {
             // The field holds SWITCH_TITLE_SIZE - 1 bytes of text. The x's leave one byte free
             // and the next character needs two, so it is dropped whole and the title ends one
             // byte short. The Latin-1 case after this meets the same limit, because \xE9 is one
             // byte there but two in UTF-8.
             probe.setUtf8(xterm.window(), probe.ewmh._NET_WM_NAME,
                           std::string(SWITCH_TITLE_SIZE - 2, 'x') + "\xC3\xBCyyy");
         },
         std::string(SWITCH_TITLE_SIZE - 2, 'x')},
        {"long Latin-1 WM_NAME",
         [&] { probe.setLatin1Name(xterm.window(), std::string(SWITCH_TITLE_SIZE - 2, 'x') + "\xE9\xE9"); },
         std::string(SWITCH_TITLE_SIZE - 2, 'x')},
    };
    // In the broken UTF-8 case, \xC3 announces a second byte but "(" cannot be one. Just the stray
    // byte becomes "?", and the "(" is kept.
    for (const Case& c : cases) {
        c.set();
        const std::vector<SWENTRY> list = switchList.querySwitchList();
        const SWENTRY* entry = EntryOf(list, xterm.window());
        ASSERT_NE(entry, nullptr) << c.what;
        EXPECT_EQ(entry->swctl.szSwtitle, c.expected) << c.what;
    }
}

TEST_F(SwitchListTest, SkipTaskbarWindowsAndTheProgramsOwnDialogsAreInvisible) {
    PENNANT_REQUIRE_X11();
    Xterm xterm(probe, UniqueTitle("skip"));
    TestBar bar(probe, {});
    QWidget dialog;
    dialog.setWindowTitle("own dialog");
    dialog.resize(200, 100);
    dialog.show();
    // Asking for winId gives the dialog's X window, which is the handle it is listed under; the
    // bar alone goes by its frame handle.
    const xcb_window_t dialogWindow = xcb_window_t(dialog.winId());
    // The window manager adds a new window to its client list in its own time, so the list is read
    // only once the dialog is in it.
    ASSERT_TRUE(WaitUntil([&] { return probe.listed(dialogWindow); }));
    // This is a request to the window manager, which sets the state itself, so the test waits
    // until the property shows it.
    probe.requestState(xterm.window(), true, probe.ewmh._NET_WM_STATE_SKIP_TASKBAR);
    ASSERT_TRUE(WaitUntil([&] { return probe.hasState(xterm.window(), probe.ewmh._NET_WM_STATE_SKIP_TASKBAR); }));
    X11SwitchList switchList(*display.server(), {[&] { return bar.frame(); }, {}});

    const std::vector<SWENTRY> list = switchList.querySwitchList();

    // Invisible entries are still entries: each window has to be found in the list before its
    // visibility is checked.
    ASSERT_NE(EntryOf(list, xterm.window()), nullptr);
    EXPECT_EQ(EntryOf(list, xterm.window())->swctl.uchVisibility, SWL_INVISIBLE);
    ASSERT_NE(EntryOf(list, dialogWindow), nullptr);
    EXPECT_EQ(EntryOf(list, dialogWindow)->swctl.uchVisibility, SWL_INVISIBLE);
    ASSERT_NE(EntryOf(list, bar.frame()), nullptr);
    EXPECT_EQ(EntryOf(list, bar.frame())->swctl.uchVisibility, SWL_VISIBLE);
}

// Reduces a list to its handles in order, so that two answers can be compared for the same windows
// in the same sequence.
std::vector<HWND> HandlesOf(const std::vector<SWENTRY>& list) {
    std::vector<HWND> handles;
    for (const SWENTRY& entry : list) handles.push_back(entry.swctl.hwnd);
    return handles;
}

// The Task List asks for the newest entries only: they are the list's end,
// also when the window at its very end has gone since (one the bar hid,
// which the list keeps itself), and the whole list when it is shorter.
TEST_F(SwitchListTest, NewestEntriesAreTheEndOfTheListWithoutWindowsGoneMeanwhile) {
    PENNANT_REQUIRE_X11();
    Xterm first(probe, UniqueTitle("first"));
    Xterm second(probe, UniqueTitle("second"));
    // Held by pointer so that this xterm can be ended in the middle of the test while the switch
    // list lives on.
    auto hidden = std::make_unique<Xterm>(probe, UniqueTitle("hidden"));
    const xcb_window_t hiddenWindow = hidden->window();
    X11SwitchList switchList(*display.server());
    // Hidden through the switch list itself, so that the list is the one that remembers the
    // window.
    ASSERT_TRUE(switchList.showWindow(hiddenWindow, false));
    hidden.reset();
    // Until the X server has dropped the window, it would rightly count as one of the newest
    // entries.
    ASSERT_TRUE(WaitUntil([&] { return !probe.exists(hiddenWindow); }));

    const std::vector<HWND> newest = HandlesOf(switchList.queryNewestSwitchEntries(2));
    const std::vector<HWND> all = HandlesOf(switchList.querySwitchList());

    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(newest, std::vector<HWND>(all.end() - 2, all.end()));
    // The vanished window was the newest of the three. Had it taken up one of the two places, the
    // first xterm would be missing from this answer.
    EXPECT_EQ(newest, (std::vector<HWND>{first.window(), second.window()}));
    // Asking for five more than there are must give the whole list, with no empty entries to fill
    // it up.
    EXPECT_EQ(HandlesOf(switchList.queryNewestSwitchEntries(all.size() + 5)), all);
}

// The wait for a new task looks again and again: what an earlier answer
// holds is taken from it, and only windows new since are read.
TEST_F(SwitchListTest, ListSinceAnEarlierAnswerReadsOnlyNewWindows) {
    PENNANT_REQUIRE_X11();
    Xterm first(probe, UniqueTitle("first"));
    X11SwitchList switchList(*display.server());
    std::vector<SWENTRY> known = switchList.querySwitchList();
    for (SWENTRY& entry : known) {
        // The title is changed in the earlier answer alone, not on the window. Finding "as known"
        // afterwards proves that the entry was taken over and not read again.
        if (entry.swctl.hwnd == first.window()) entry.swctl.szSwtitle = "as known";
    }
    // Opened after the earlier answer was taken, so its title and process can come only from a
    // fresh read.
    Xterm second(probe, UniqueTitle("second"));

    const std::vector<SWENTRY> list = switchList.querySwitchListSince(known);

    ASSERT_NE(EntryOf(list, first.window()), nullptr);
    EXPECT_EQ(EntryOf(list, first.window())->swctl.szSwtitle, "as known");
    ASSERT_NE(EntryOf(list, second.window()), nullptr);
    EXPECT_EQ(EntryOf(list, second.window())->swctl.szSwtitle, second.title());
    EXPECT_EQ(EntryOf(list, second.window())->swctl.idProcess, second.pid());
    // The shortcut must not change the outcome: the same windows in the same order as a full
    // query.
    EXPECT_EQ(HandlesOf(list), HandlesOf(switchList.querySwitchList()));
}

}  // namespace
}  // namespace pennant::test
