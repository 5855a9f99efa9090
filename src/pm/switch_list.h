// The switch list (the desktop's running top-level windows) and the actions
// on other programs' windows. On X11 these are EWMH windows; their handles
// are their X window ids, which never collide with the program's own handles.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pm/types.h"

using HSWITCH = ULONG;

inline constexpr ULONG SWL_VISIBLE = 4;
inline constexpr ULONG SWL_INVISIBLE = 1;
inline constexpr ULONG SWL_GRAYED = 2;

// The width of the switch list's title field: a title holds at most
// SWITCH_TITLE_SIZE - 1 bytes, cut on a character boundary.
inline constexpr std::size_t SWITCH_TITLE_SIZE = 64;

struct SWCNTRL {
    HWND hwnd = NULLHANDLE;
    HWND hwndIcon = NULLHANDLE;
    ULONG hprog = 0;
    PID idProcess = 0;
    ULONG idSession = 0;
    ULONG uchVisibility = SWL_VISIBLE;
    ULONG fbJump = 0;
    std::string szSwtitle;  // UTF-8, at most SWITCH_TITLE_SIZE - 1 bytes
    ULONG bProgType = 0;
};

struct SWENTRY {
    HSWITCH hswitch = 0;
    SWCNTRL swctl;
};

// How often a list that cannot be watched is looked at while something waits
// for it to change.
inline constexpr ULONG SWITCH_LIST_POLL_MILLISECONDS = 150;

namespace pm {

class SwitchListService {
  public:
    virtual ~SwitchListService() = default;
    // The entries in the order the system keeps them (oldest first).
    virtual std::vector<SWENTRY> querySwitchList() = 0;
    // The newest `count` entries, oldest of them first: what querySwitchList
    // ends with. A backend that can reads the facts of those windows only.
    virtual std::vector<SWENTRY> queryNewestSwitchEntries(std::size_t count);
    // The list as querySwitchList gives it, taking what `known` (an earlier
    // answer) holds for windows still listed: a backend that can reads the
    // facts of new windows only, so their entries alone are current.
    virtual std::vector<SWENTRY> querySwitchListSince(const std::vector<SWENTRY>& known);
    // Calls `changed` from the event loop whenever the list may have changed
    // from now on, until unwatchChanges; a change before the watch began is
    // not told, so the caller looks once more after starting it. 0: this
    // backend cannot watch, and the caller looks again every
    // SWITCH_LIST_POLL_MILLISECONDS.
    virtual ULONG watchChanges(std::function<void()> changed);
    virtual void unwatchChanges(ULONG watch);
    virtual HSWITCH querySwitchHandle(HWND hwnd, PID pid) = 0;
    // 0 on success, an error number otherwise.
    virtual ULONG switchToProgram(HSWITCH hswitch) = 0;

    // Actions on another program's window (SWP_MINIMIZE, SWP_MAXIMIZE,
    // SWP_HIDE, SWP_SHOW, SWP_RESTORE).
    virtual bool setWindowState(HWND hwnd, ULONG fl) = 0;
    // The same with SWP_MOVE / SWP_SIZE honoured (PM coordinates).
    virtual bool placeWindow(HWND hwnd, LONG, LONG, LONG, LONG, ULONG fl) { return setWindowState(hwnd, fl); }
    virtual bool showWindow(HWND hwnd, bool show) = 0;
    // Asks the window to close and returns at once; a bounded wait for it to
    // go follows from the event loop, and its process is ended only when the
    // window is still there and does not answer. False when the handle is
    // no other program's window.
    virtual bool closeWindow(HWND hwnd, PID pid) = 0;
    // Brings the given window to the front.
    virtual bool focusChange(HWND hwnd) = 0;
};

}  // namespace pm

std::vector<SWENTRY> WinQuerySwitchList();
// The newest `count` entries of the switch list (see queryNewestSwitchEntries).
std::vector<SWENTRY> WinQueryNewestSwitchEntries(ULONG count);
// The switch list with only new windows' entries read afresh (see
// querySwitchListSince).
std::vector<SWENTRY> WinQuerySwitchListSince(const std::vector<SWENTRY>& known);
// Watching the switch list for changes (see watchChanges).
ULONG WinWatchSwitchList(std::function<void()> changed);
void WinUnwatchSwitchList(ULONG watch);
HSWITCH WinQuerySwitchHandle(HWND hwnd, PID pid);
ULONG WinSwitchToProgram(HSWITCH hswitch);
// Task Close: the request to close; the bounded wait follows (see closeWindow).
BOOL WinCloseTask(HWND hwnd, PID pid);
