/*
 * Gives the program its classic Win and Gpi calls as plain functions over the wired window
 * service, turning BOOL into bool on the way in and back on the way out. Placing, showing and
 * bringing to the front first look at the handle: another program's window goes to the switch list
 * service, the rest to the window service. The other calls that take a handle pass it to the
 * window service whatever its range. No state is kept here.
 */
#include "pm/window.h"

#include "pm/services.h"
#include "pm/switch_list.h"

namespace {
// Looks the service up again on each call, so nothing here holds on to it.
pm::WindowService& windows() { return pm::require(pm::services().windows, "window"); }
}  // namespace

FrameWindows WinCreateStdWindow(const std::string& title, PFNWP clientProc, ULONG menuId) {
    return windows().createStdWindow(title, clientProc, menuId);
}
HWND WinWindowFromID(HWND parent, USHORT id) { return windows().windowFromID(parent, id); }
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    // Other programs' windows are placed through the switch list.
    if (IsForeignWindow(hwnd)) {
        // `behind` has no counterpart in placeWindow and is dropped; the position, size and flags
        // go through unchanged.
        return pm::require(pm::services().switchList, "switch list").placeWindow(hwnd, x, y, cx, cy, fl);
    }
    return windows().setWindowPos(hwnd, behind, x, y, cx, cy, fl);
}
SWP WinQueryWindowPos(HWND hwnd) { return windows().queryWindowPos(hwnd); }
BOOL WinShowWindow(HWND hwnd, BOOL show) {
    // Comparing with 0 lets every nonzero BOOL count as true, not only 1.
    if (IsForeignWindow(hwnd)) return pm::require(pm::services().switchList, "switch list").showWindow(hwnd, show != 0);
    return windows().showWindow(hwnd, show != 0);
}
BOOL WinDestroyWindow(HWND hwnd) { return windows().destroyWindow(hwnd); }
// Leaves the handle's range unchecked; WinFocusChange is the call that tells other programs'
// windows apart.
BOOL WinSetFocus(HWND, HWND hwnd) { return windows().setFocus(hwnd); }
BOOL WinFocusChange(HWND, HWND hwnd, ULONG) {
    if (IsForeignWindow(hwnd)) return pm::require(pm::services().switchList, "switch list").focusChange(hwnd);
    // For the program's own windows this is the same as WinSetFocus; the desktop and the flags are
    // unused.
    return windows().setFocus(hwnd);
}
BOOL WinSetWindowText(HWND hwnd, const std::string& text) { return windows().setWindowText(hwnd, text); }
void WinSetWindowPtr(HWND hwnd, void* pointer) { windows().setWindowPtr(hwnd, pointer); }
// The pointer comes back untyped, so the caller must cast it to the type it was stored as.
void* WinQueryWindowPtr(HWND hwnd) { return windows().queryWindowPtr(hwnd); }
// An X window id, unlike the HWND passed in, which for the program's own windows lies above 32
// bits.
ULONG WinQueryNativeWindowId(HWND hwnd) { return windows().nativeWindowId(hwnd); }
BOOL WinFlashWindow(HWND hwnd, BOOL flash) { return windows().flashWindow(hwnd, flash != 0); }

// The message is handled after this returns, so anything a parameter points to must live until
// then.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return windows().postMsg(hwnd, msg, mp1, mp2); }
// The window procedure runs before this returns, and the result is its answer.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return windows().sendMsg(hwnd, msg, mp1, mp2); }
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return windows().defWindowProc(hwnd, msg, mp1, mp2);
}
// Keep the returned procedure: the new one needs it to pass on the messages it does not handle
// itself.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc) { return windows().subclassWindow(hwnd, proc); }
void WinMessageLoop() { windows().messageLoop(); }
BOOL WinQueryQuitting() { return windows().quitting(); }

ULONG WinStartTimer(HWND hwnd, ULONG id, ULONG milliseconds) { return windows().startTimer(hwnd, id, milliseconds); }
BOOL WinStopTimer(HWND hwnd, ULONG id) { return windows().stopTimer(hwnd, id); }

POINTL WinQueryPointerPos(HWND) { return windows().queryPointerPos(); }
// There are no separate pointer handles: the id stands for the pointer, so asking for SPTR_WAIT
// gives 3, which WinSetPointer then hands to the service. The copy flag has no effect.
LONG WinQuerySysPointer(HWND, LONG id, BOOL) { return id; }
BOOL WinSetPointer(HWND, LONG pointer) {
    windows().setPointer(pointer);
    // The service's setPointer returns nothing, so success is reported in every case.
    return 1;
}

HWND WinLoadMenu(HWND owner, ULONG menuId) { return windows().loadMenu(owner, menuId); }
std::optional<MENUITEM> WinQueryMenuItem(HWND menu, USHORT id, BOOL includeSubmenus) {
    return windows().queryMenuItem(menu, id, includeSubmenus != 0);
}
BOOL WinSetMenuItem(HWND menu, const MENUITEM& item, BOOL includeSubmenus) {
    return windows().setMenuItem(menu, item, includeSubmenus != 0);
}
BOOL WinSetMenuItemText(HWND menu, USHORT id, const std::string& text) {
    return windows().setMenuItemText(menu, id, text);
}
std::string WinQueryMenuItemText(HWND menu, USHORT id) { return windows().queryMenuItemText(menu, id); }
// `mask` picks the bits to change and `value` gives their new state: mask MIA_CHECKED |
// MIA_DISABLED with value MIA_CHECKED ticks the item and enables it.
BOOL WinSetMenuItemAttr(HWND menu, USHORT id, BOOL includeSubmenus, USHORT mask, USHORT value) {
    return windows().setMenuItemAttr(menu, id, includeSubmenus != 0, mask, value);
}
USHORT WinQueryMenuItemAttr(HWND menu, USHORT id, BOOL includeSubmenus, USHORT mask) {
    return windows().queryMenuItemAttr(menu, id, includeSubmenus != 0, mask);
}
SHORT WinInsertMenuItem(HWND menu, const MENUITEM& item, const std::string& text) {
    return windows().insertMenuItem(menu, item, text);
}
SHORT WinDeleteMenuItem(HWND menu, USHORT id, BOOL includeSubmenus) {
    return windows().deleteMenuItem(menu, id, includeSubmenus != 0);
}
SHORT WinRemoveMenuItem(HWND menu, USHORT id, BOOL includeSubmenus) {
    return windows().removeMenuItem(menu, id, includeSubmenus != 0);
}
SHORT WinQueryMenuItemCount(HWND menu) { return windows().queryMenuItemCount(menu); }
USHORT WinQueryMenuItemId(HWND menu, SHORT position) { return windows().queryMenuItemId(menu, position); }
BOOL WinSetMenuDefaultItemId(HWND menu, USHORT id) { return windows().setMenuDefaultItemId(menu, id); }
BOOL WinSetMenuConditionalCascade(HWND menu, BOOL on) { return windows().setMenuConditionalCascade(menu, on != 0); }
BOOL WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags) {
    return windows().popupMenu(parent, owner, menu, x, y, idItem, flags);
}

BOOL WinSetPresParam(HWND hwnd, ULONG id, const std::string& value) { return windows().setPresParam(hwnd, id, value); }
// An empty optional is distinct from a parameter whose value is an empty string, so test the
// optional before using the value.
std::optional<std::string> WinQueryPresParam(HWND hwnd, ULONG id) { return windows().queryPresParam(hwnd, id); }
BOOL WinRemovePresParam(HWND hwnd, ULONG id) { return windows().removePresParam(hwnd, id); }
FONTMETRICS GpiQueryFontMetrics(HWND hwnd) { return windows().queryFontMetrics(hwnd); }
