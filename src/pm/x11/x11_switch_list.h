// The switch list and the task actions on X11: the window manager's client
// list (EWMH) with the windows the bar hid put back, and the actions sent the
// EWMH/ICCCM way. Handles of other programs' windows, and their switch
// handles, are their X window ids; the bar itself is reported under its own
// frame handle so that the Task List can leave it out.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "pm/switch_list.h"
#include "pm/x11/hidden_tasks.h"
#include "pm/xcb/qt_display.h"
#include "pm/xcb/x_server.h"

namespace pm::x11 {

class ClientListWatch;
class PendingClose;

// What switchToProgram answers for a task that is not there.
inline constexpr ULONG kNoSuchTask = 1;

// How the switch list finds the bar.
struct SwitchListWiring {
    // The bar frame (0 before HookStart) and the X window behind one of
    // the program's own windows.
    std::function<HWND()> barFrame = [] { return HWND(NULLHANDLE); };
    std::function<ULONG(HWND)> nativeWindowId;  // default: WinQueryNativeWindowId
};

// The bounded waits of Close.
struct CloseTimes {
    std::chrono::milliseconds close{3000};  // for the window to go after the request
    std::chrono::milliseconds ping{2000};   // for the answer to _NET_WM_PING
};

class X11SwitchList final : public pm::SwitchListService {
  public:
    explicit X11SwitchList(xcb::XServer& server, SwitchListWiring wiring = {}, CloseTimes times = {});
    ~X11SwitchList() override;

    std::vector<SWENTRY> querySwitchList() override;
    std::vector<SWENTRY> queryNewestSwitchEntries(std::size_t count) override;
    // A window still in the list is taken as known, its switch handle being
    // its X window; what has gone has left the list.
    std::vector<SWENTRY> querySwitchListSince(const std::vector<SWENTRY>& known) override;
    // Watches _NET_CLIENT_LIST instead of polling.
    ULONG watchChanges(std::function<void()> changed) override;
    void unwatchChanges(ULONG watch) override;
    HSWITCH querySwitchHandle(HWND hwnd, PID pid) override;
    ULONG switchToProgram(HSWITCH hswitch) override;
    bool setWindowState(HWND hwnd, ULONG fl) override;
    bool showWindow(HWND hwnd, bool show) override;
    // Asks the window to close and returns at once; the bounded wait, the
    // ping and the guarded end of the process go on from the event loop.
    bool closeWindow(HWND hwnd, PID pid) override;
    // The same, with `finished(gone)` called once it is over.
    bool closeWindow(HWND hwnd, PID pid, std::function<void(bool gone)> finished);
    bool focusChange(HWND hwnd) override;

    // WinSetWindowPos on another program's window with a place and size: a
    // PM rectangle (origin at the screen's bottom left) for the whole window,
    // frame included. A maximised window gives up maximised to take it.
    bool placeWindow(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) override;

  private:
    std::vector<xcb_window_t> readOrder();
    std::vector<SWENTRY> newestEntries(const std::vector<xcb_window_t>& order, std::size_t count);
    std::vector<SWENTRY> entriesOf(const std::vector<xcb_window_t>& order);
    xcb_window_t barWindow();
    xcb_window_t windowOf(HWND hwnd);
    bool isListed(xcb_window_t window);
    void hide(xcb_window_t window);
    void show(xcb_window_t window);
    void restore(xcb_window_t window);
    void leaveMaximized(xcb_window_t window);

    xcb::XServer* server_;
    SwitchListWiring wiring_;
    CloseTimes times_;
    HiddenTasks hidden_;
    std::unique_ptr<ClientListWatch> watch_;  // from the first watch on
    // The closes under way, by a number of their own.
    QObject context_;
    ULONG lastCloseId_ = 0;
    std::map<ULONG, std::unique_ptr<PendingClose>> closing_;
};

// The switch list on Qt's X server, or without one the switch list that is
// empty and whose every action fails, saying so once. The display outlives it.
std::unique_ptr<pm::SwitchListService> OpenSwitchList(xcb::QtDisplay& display, SwitchListWiring wiring = {},
                                                      CloseTimes times = {});

}  // namespace pm::x11
