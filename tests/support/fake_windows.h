// A recording double of the window service: windows with positions, texts,
// pointers and presentation parameters; menus whose items are kept by id with
// their text, MENUITEM record and submenu; a log of every WinSetWindowPos;
// scriptable font metrics. Messages go to the procedures the test gives;
// everything else does little.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pm/window.h"

namespace pennant::test {

struct FakeMenuEntry {
    MENUITEM item;  // item.iPosition is not kept; the entry's place in its menu is
    std::string text;
};

struct FakeWindow {
    HWND hwnd = NULLHANDLE;
    HWND parent = HWND_DESKTOP;
    USHORT id = 0;
    std::string text;
    PFNWP proc = nullptr;
    void* pointer = nullptr;
    SWP pos;  // pos.fl keeps SWP_MINIMIZE, SWP_MAXIMIZE or SWP_RESTORE as last set
    bool visible = true;
    bool destroyed = false;
    std::map<ULONG, std::string> presParams;
    std::optional<FONTMETRICS> fontMetrics;
    // Menus only.
    bool isMenu = false;
    ULONG menuResource = 0;
    std::vector<FakeMenuEntry> entries;
    USHORT defaultItemId = 0;
    bool conditionalCascade = false;
};

struct WindowPosCall {
    HWND hwnd;
    HWND behind;
    LONG x, y, cx, cy;
    ULONG fl;
};

struct PostedMessage {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1, mp2;
};

struct PopupCall {
    HWND parent, owner, menu;
    LONG x, y, idItem;
    ULONG flags;
};

class FakeWindows : public pm::WindowService {
  public:
    FakeWindows();
    ~FakeWindows() override;

    // --- Set-up helpers for tests ---------------------------------------
    // A window of the program; handles lie above 32 bits like the real ones.
    HWND newWindow(HWND parent = HWND_DESKTOP, USHORT id = 0);
    HWND newMenu(HWND owner = NULLHANDLE);
    // Appends an entry; with `submenu` set the entry gets MIS_SUBMENU and
    // that pull-down.
    void addMenuEntry(HWND menu, USHORT id, const std::string& text, USHORT style = MIS_TEXT, USHORT attribute = 0,
                      HWND submenu = NULLHANDLE);
    // Null for an unknown handle.
    FakeWindow* window(HWND hwnd);
    // The entry with `id` in `menu` or, when `includeSubmenus`, in its pull-downs.
    FakeMenuEntry* findEntry(HWND menu, USHORT id, bool includeSubmenus = true);
    // Messages posted and not yet dispatched; dispatchPosted() sends them
    // to their procedures (a WM_QUIT ends it).
    void dispatchPosted();
    // Sends WM_TIMER for a running timer.
    bool fireTimer(HWND hwnd, ULONG id);

    // Metrics for windows without their own.
    FONTMETRICS fontMetrics{12, 3, 8, 3, 16};
    POINTL pointerPos{0, 0};

    std::vector<WindowPosCall> windowPosCalls;
    std::vector<WindowPosCall> windowPosCallsFor(HWND hwnd) const;
    std::deque<PostedMessage> posted;
    std::vector<PostedMessage> sent;
    std::vector<PopupCall> popups;
    std::map<std::pair<HWND, ULONG>, ULONG> timers;  // (window, id) -> milliseconds
    std::vector<LONG> pointers;                      // every WinSetPointer
    HWND focus = NULLHANDLE;
    bool quitPosted = false;

    // --- pm::WindowService -----------------------------------------------
    FrameWindows createStdWindow(const std::string& title, PFNWP clientProc, ULONG menuId) override;
    HWND windowFromID(HWND parent, USHORT id) override;
    bool setWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) override;
    SWP queryWindowPos(HWND hwnd) override;
    bool showWindow(HWND hwnd, bool show) override;
    bool destroyWindow(HWND hwnd) override;
    bool setFocus(HWND hwnd) override;
    bool setWindowText(HWND hwnd, const std::string& text) override;
    void setWindowPtr(HWND hwnd, void* pointer) override;
    void* queryWindowPtr(HWND hwnd) override;
    ULONG nativeWindowId(HWND hwnd) override;
    bool flashWindow(HWND hwnd, bool flash) override;

    bool postMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    MRESULT sendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    MRESULT defWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    PFNWP subclassWindow(HWND hwnd, PFNWP proc) override;
    void messageLoop() override;

    ULONG startTimer(HWND hwnd, ULONG id, ULONG milliseconds) override;
    bool stopTimer(HWND hwnd, ULONG id) override;

    POINTL queryPointerPos() override;
    void setPointer(LONG systemPointer) override;

    HWND loadMenu(HWND owner, ULONG menuId) override;
    std::optional<MENUITEM> queryMenuItem(HWND menu, USHORT id, bool includeSubmenus) override;
    bool setMenuItem(HWND menu, const MENUITEM& item, bool includeSubmenus) override;
    bool setMenuItemText(HWND menu, USHORT id, const std::string& text) override;
    std::string queryMenuItemText(HWND menu, USHORT id) override;
    bool setMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask, USHORT value) override;
    USHORT queryMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask) override;
    SHORT insertMenuItem(HWND menu, const MENUITEM& item, const std::string& text) override;
    SHORT deleteMenuItem(HWND menu, USHORT id, bool includeSubmenus) override;
    SHORT removeMenuItem(HWND menu, USHORT id, bool includeSubmenus) override;
    SHORT queryMenuItemCount(HWND menu) override;
    USHORT queryMenuItemId(HWND menu, SHORT position) override;
    bool setMenuDefaultItemId(HWND menu, USHORT id) override;
    bool setMenuConditionalCascade(HWND menu, bool on) override;
    bool popupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags) override;

    // Values are kept byte for byte; a query looks at the window and then
    // at its parents, as inherited parameters count.
    bool setPresParam(HWND hwnd, ULONG id, const std::string& value) override;
    std::optional<std::string> queryPresParam(HWND hwnd, ULONG id) override;
    FONTMETRICS queryFontMetrics(HWND hwnd) override;

  private:
    struct Found {
        FakeWindow* menu;
        std::size_t index;
    };
    std::optional<Found> locate(HWND menu, USHORT id, bool includeSubmenus);
    SHORT takeOut(HWND menu, USHORT id, bool includeSubmenus, bool destroySubmenu);
    void destroyTree(HWND hwnd);

    std::map<HWND, std::unique_ptr<FakeWindow>> windows_;
    HWND nextHandle_ = HWND(0x1'0000'0000ull);
};

}  // namespace pennant::test
