// A window service that keeps the menu item texts and the pointer the clock
// sets, window pointers and posted messages; everything else does nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pm/window.h"

namespace pennant::test {

// Tests read the public containers directly. Of the bool calls, setMenuItemText and postMsg report
// success and the others report false, so code that checks its results sees those operations fail.
// Handles serve only as map keys or recorded values; no window stands behind them.
class RecordingWindows : public pm::WindowService {
  public:
    // The counter rises even when the text is the same as before, so a test can tell a repeated
    // write from none.
    bool setMenuItemText(HWND menu, USHORT id, const std::string& text) override {
        texts[{menu, id}] = text;
        ++textWrites;
        return true;
    }
    // Asking for an unknown item adds an empty entry to texts, though textWrites stays as it was.
    std::string queryMenuItemText(HWND menu, USHORT id) override { return texts[{menu, id}]; }
    // Uses find, so a test can look without adding an entry. An item never set and one set to an
    // empty text both give an empty string.
    std::string itemText(HWND menu, USHORT id) const {
        const auto found = texts.find({menu, id});
        return found == texts.end() ? std::string() : found->second;
    }
    // Kept in call order, so the last element is the latest pointer set and repeats stay visible.
    void setPointer(LONG pointer) override { pointers.push_back(pointer); }
    // Only the address is kept; the caller still owns what it points to. A window without an entry
    // reads back as null.
    void setWindowPtr(HWND hwnd, void* pointer) override { windowPtrs[hwnd] = pointer; }
    void* queryWindowPtr(HWND hwnd) override { return windowPtrs[hwnd]; }

    std::map<std::pair<HWND, USHORT>, std::string> texts;
    int textWrites = 0;
    std::vector<LONG> pointers;
    std::map<HWND, void*> windowPtrs;
    struct Post {
        HWND hwnd;
        ULONG msg;
        MPARAM mp1, mp2;
    };
    std::vector<Post> posts;

    FrameWindows createStdWindow(const std::string&, PFNWP, ULONG) override { return {}; }
    HWND windowFromID(HWND, USHORT) override { return NULLHANDLE; }
    bool setWindowPos(HWND, HWND, LONG, LONG, LONG, LONG, ULONG) override { return false; }
    SWP queryWindowPos(HWND) override { return {}; }
    bool showWindow(HWND, bool) override { return false; }
    bool destroyWindow(HWND) override { return false; }
    bool setFocus(HWND) override { return false; }
    bool setWindowText(HWND, const std::string&) override { return false; }
    ULONG nativeWindowId(HWND) override { return 0; }
    bool flashWindow(HWND, bool) override { return false; }
    // The message is stored in order and not delivered: no window procedure runs, so a test that
    // wants the effect has to act on posts itself.
    bool postMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) override {
        posts.push_back({hwnd, msg, mp1, mp2});
        return true;
    }
    // Unlike postMsg, a sent message leaves no trace in posts.
    MRESULT sendMsg(HWND, ULONG, MPARAM, MPARAM) override { return 0; }
    MRESULT defWindowProc(HWND, ULONG, MPARAM, MPARAM) override { return 0; }
    PFNWP subclassWindow(HWND, PFNWP) override { return nullptr; }
    // Returns at once, so code that enters the loop does not block the test.
    void messageLoop() override {}
    ULONG startTimer(HWND, ULONG, ULONG) override { return 0; }
    bool stopTimer(HWND, ULONG) override { return false; }
    POINTL queryPointerPos() override { return {}; }
    HWND loadMenu(HWND, ULONG) override { return NULLHANDLE; }
    std::optional<MENUITEM> queryMenuItem(HWND, USHORT, bool) override { return std::nullopt; }
    bool setMenuItem(HWND, const MENUITEM&, bool) override { return false; }
    bool setMenuItemAttr(HWND, USHORT, bool, USHORT, USHORT) override { return false; }
    USHORT queryMenuItemAttr(HWND, USHORT, bool, USHORT) override { return 0; }
    SHORT insertMenuItem(HWND, const MENUITEM&, const std::string&) override { return MIT_NONE; }
    SHORT deleteMenuItem(HWND, USHORT, bool) override { return MIT_NONE; }
    SHORT removeMenuItem(HWND, USHORT, bool) override { return MIT_NONE; }
    SHORT queryMenuItemCount(HWND) override { return MIT_NONE; }
    USHORT queryMenuItemId(HWND, SHORT) override { return 0; }
    bool setMenuDefaultItemId(HWND, USHORT) override { return false; }
    bool setMenuConditionalCascade(HWND, bool) override { return false; }
    bool popupMenu(HWND, HWND, HWND, LONG, LONG, LONG, ULONG) override { return false; }
    bool setPresParam(HWND, ULONG, const std::string&) override { return false; }
    std::optional<std::string> queryPresParam(HWND, ULONG) override { return std::nullopt; }
    FONTMETRICS queryFontMetrics(HWND) override { return {}; }
};

}  // namespace pennant::test
