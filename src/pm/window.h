// Windows, menus, presentation parameters, timers and the message loop.
// Coordinates are PM's: origin at the bottom left of the screen, y upwards.
// The backends convert them to the toolkit's once, inside pm/.
#pragma once

#include <optional>
#include <string>

#include "pm/types.h"

struct MENUITEM {
    SHORT iPosition = 0;
    USHORT afStyle = 0;
    USHORT afAttribute = 0;
    USHORT id = 0;
    HWND hwndSubMenu = NULLHANDLE;
    ULONG hItem = 0;
};

struct SWP {
    ULONG fl = 0;
    LONG cy = 0;
    LONG cx = 0;
    LONG y = 0;
    LONG x = 0;
    HWND hwndInsertBehind = NULLHANDLE;
    HWND hwnd = NULLHANDLE;
};

struct POINTL {
    LONG x = 0;
    LONG y = 0;
};

struct FONTMETRICS {
    LONG lMaxAscender = 0;
    LONG lMaxDescender = 0;
    LONG lLowerCaseAscent = 0;
    LONG lLowerCaseDescent = 0;
    LONG lMaxBaselineExt = 0;
};

// The windows of the bar: the frame, its client (which gets the messages)
// and the menu bar.
struct FrameWindows {
    HWND frame = NULLHANDLE;
    HWND client = NULLHANDLE;
    HWND menu = NULLHANDLE;
};

namespace pm {

class WindowService {
  public:
    virtual ~WindowService() = default;

    // Creates the bar: a frameless top-level window whose only content is
    // the menu bar built from menu resource `menuId`. `clientProc` receives
    // the client's messages.
    virtual FrameWindows createStdWindow(const std::string& title, PFNWP clientProc, ULONG menuId) = 0;
    virtual HWND windowFromID(HWND parent, USHORT id) = 0;
    virtual bool setWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) = 0;
    virtual SWP queryWindowPos(HWND hwnd) = 0;
    virtual bool showWindow(HWND hwnd, bool show) = 0;
    virtual bool destroyWindow(HWND hwnd) = 0;
    virtual bool setFocus(HWND hwnd) = 0;
    virtual bool setWindowText(HWND hwnd, const std::string& text) = 0;
    virtual void setWindowPtr(HWND hwnd, void* pointer) = 0;
    virtual void* queryWindowPtr(HWND hwnd) = 0;
    // The X11 window id behind one of the program's own top-level windows
    // (0 when there is none, e.g. on the offscreen platform).
    virtual ULONG nativeWindowId(HWND hwnd) = 0;
    // Asks for the user's attention to one of the program's own windows: the
    // urgency hint whenever it is not the active window, until asked to stop.
    virtual bool flashWindow(HWND hwnd, bool flash) = 0;

    // Messages. postMsg queues; sendMsg calls the window procedure now.
    virtual bool postMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) = 0;
    virtual MRESULT sendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) = 0;
    virtual MRESULT defWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) = 0;
    // Routes the window's messages through `proc` and returns the procedure
    // that handled them before, to which `proc` passes what it does not keep.
    virtual PFNWP subclassWindow(HWND hwnd, PFNWP proc) = 0;
    // Runs the message loop until WM_QUIT is posted.
    virtual void messageLoop() = 0;
    // True from the WM_QUIT that ends the message loop until the loop
    // returns: the program is closing.
    virtual bool quitting() const { return false; }

    // Timers deliver WM_TIMER with the timer id to the window's procedure.
    virtual ULONG startTimer(HWND hwnd, ULONG id, ULONG milliseconds) = 0;
    virtual bool stopTimer(HWND hwnd, ULONG id) = 0;

    // Pointer.
    virtual POINTL queryPointerPos() = 0;
    virtual void setPointer(LONG systemPointer) = 0;

    // Menus. A menu window is the menu bar, a pull-down or a pop-up menu.
    // `includeSubmenus` searches the pull-downs too, as MM_* with TRUE does.
    virtual HWND loadMenu(HWND owner, ULONG menuId) = 0;
    virtual std::optional<MENUITEM> queryMenuItem(HWND menu, USHORT id, bool includeSubmenus) = 0;
    virtual bool setMenuItem(HWND menu, const MENUITEM& item, bool includeSubmenus) = 0;
    virtual bool setMenuItemText(HWND menu, USHORT id, const std::string& text) = 0;
    virtual std::string queryMenuItemText(HWND menu, USHORT id) = 0;
    virtual bool setMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask, USHORT value) = 0;
    virtual USHORT queryMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask) = 0;
    // Inserts at item.iPosition (MIT_END appends); returns the position or MIT_NONE.
    virtual SHORT insertMenuItem(HWND menu, const MENUITEM& item, const std::string& text) = 0;
    // Deleting destroys the item's submenu; removing keeps it.
    virtual SHORT deleteMenuItem(HWND menu, USHORT id, bool includeSubmenus) = 0;
    virtual SHORT removeMenuItem(HWND menu, USHORT id, bool includeSubmenus) = 0;
    virtual SHORT queryMenuItemCount(HWND menu) = 0;
    virtual USHORT queryMenuItemId(HWND menu, SHORT position) = 0;
    virtual bool setMenuDefaultItemId(HWND menu, USHORT id) = 0;
    virtual bool setMenuConditionalCascade(HWND menu, bool on) = 0;
    virtual bool popupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags) = 0;

    // Presentation parameters: the font string ("10.Helv") and colours as
    // 4 bytes blue, green, red, 0. Values are kept exactly as set.
    virtual bool setPresParam(HWND hwnd, ULONG id, const std::string& value) = 0;
    virtual std::optional<std::string> queryPresParam(HWND hwnd, ULONG id) = 0;
    // Windows without presentation parameters have none to remove.
    virtual bool removePresParam(HWND, ULONG) { return false; }
    virtual FONTMETRICS queryFontMetrics(HWND hwnd) = 0;
};

}  // namespace pm

FrameWindows WinCreateStdWindow(const std::string& title, PFNWP clientProc, ULONG menuId);
HWND WinWindowFromID(HWND parent, USHORT id);
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
SWP WinQueryWindowPos(HWND hwnd);
BOOL WinShowWindow(HWND hwnd, BOOL show);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinSetFocus(HWND desktop, HWND hwnd);
// Brings a window to the front: the program's own, or another program's
// through the switch list.
BOOL WinFocusChange(HWND desktop, HWND hwnd, ULONG flags);
BOOL WinSetWindowText(HWND hwnd, const std::string& text);
void WinSetWindowPtr(HWND hwnd, void* pointer);
void* WinQueryWindowPtr(HWND hwnd);
ULONG WinQueryNativeWindowId(HWND hwnd);
BOOL WinFlashWindow(HWND hwnd, BOOL flash);

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc);
void WinMessageLoop();
// True while the program closes: the WM_QUIT that ends its message loop has
// been taken, and the loop has yet to return to its caller.
BOOL WinQueryQuitting();

ULONG WinStartTimer(HWND hwnd, ULONG id, ULONG milliseconds);
BOOL WinStopTimer(HWND hwnd, ULONG id);

POINTL WinQueryPointerPos(HWND desktop);
LONG WinQuerySysPointer(HWND desktop, LONG id, BOOL copy);
BOOL WinSetPointer(HWND desktop, LONG pointer);

HWND WinLoadMenu(HWND owner, ULONG menuId);
std::optional<MENUITEM> WinQueryMenuItem(HWND menu, USHORT id, BOOL includeSubmenus);
BOOL WinSetMenuItem(HWND menu, const MENUITEM& item, BOOL includeSubmenus);
BOOL WinSetMenuItemText(HWND menu, USHORT id, const std::string& text);
std::string WinQueryMenuItemText(HWND menu, USHORT id);
BOOL WinSetMenuItemAttr(HWND menu, USHORT id, BOOL includeSubmenus, USHORT mask, USHORT value);
USHORT WinQueryMenuItemAttr(HWND menu, USHORT id, BOOL includeSubmenus, USHORT mask);
SHORT WinInsertMenuItem(HWND menu, const MENUITEM& item, const std::string& text);
SHORT WinDeleteMenuItem(HWND menu, USHORT id, BOOL includeSubmenus);
SHORT WinRemoveMenuItem(HWND menu, USHORT id, BOOL includeSubmenus);
SHORT WinQueryMenuItemCount(HWND menu);
USHORT WinQueryMenuItemId(HWND menu, SHORT position);
BOOL WinSetMenuDefaultItemId(HWND menu, USHORT id);
BOOL WinSetMenuConditionalCascade(HWND menu, BOOL on);
BOOL WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags);

BOOL WinSetPresParam(HWND hwnd, ULONG id, const std::string& value);
std::optional<std::string> WinQueryPresParam(HWND hwnd, ULONG id);
BOOL WinRemovePresParam(HWND hwnd, ULONG id);
FONTMETRICS GpiQueryFontMetrics(HWND hwnd);
