#include "pm/x11/x11_switch_list.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "pm/window.h"
#include "pm/x11/client_list_watch.h"
#include "pm/x11/close_watch.h"
#include "pm/x11/no_x_server_switch_list.h"
#include "pm/x11/pending_close.h"
#include "pm/x11/window_facts.h"
#include "pm/x11/window_requests.h"
#include "pm/xcb/requests.h"

namespace pm::x11 {
namespace {

// The X windows of the program's own top-level windows.
std::set<xcb_window_t> OwnWindows() {
    std::set<xcb_window_t> own;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle()) own.insert(xcb_window_t(window->winId()));
    }
    return own;
}

bool Contains(const std::vector<xcb_window_t>& windows, xcb_window_t window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

X11SwitchList::X11SwitchList(xcb::XServer& server, SwitchListWiring wiring, CloseTimes times)
    : server_(&server), wiring_(std::move(wiring)), times_(times) {
    if (!wiring_.nativeWindowId) wiring_.nativeWindowId = [](HWND hwnd) { return WinQueryNativeWindowId(hwnd); };
    if (!wiring_.barFrame) wiring_.barFrame = [] { return HWND(NULLHANDLE); };
}

X11SwitchList::~X11SwitchList() = default;

xcb_window_t X11SwitchList::barWindow() {
    const HWND frame = wiring_.barFrame();
    return frame ? xcb_window_t(wiring_.nativeWindowId(frame)) : xcb_window_t(XCB_WINDOW_NONE);
}

// The X window behind a handle the Task List holds: another program's
// window, or the bar frame.
xcb_window_t X11SwitchList::windowOf(HWND hwnd) {
    if (IsForeignWindow(hwnd)) return xcb_window_t(hwnd);
    if (hwnd != NULLHANDLE && hwnd == wiring_.barFrame()) return barWindow();
    return xcb_window_t(XCB_WINDOW_NONE);
}

bool X11SwitchList::isListed(xcb_window_t window) {
    return hidden_.contains(window) || Contains(ReadClientList(*server_), window);
}

// The windows of the switch list, oldest first.
std::vector<xcb_window_t> X11SwitchList::readOrder() { return hidden_.mergeInto(ReadClientList(*server_)); }

std::vector<SWENTRY> X11SwitchList::querySwitchList() {
    const std::vector<xcb_window_t> order = readOrder();
    return newestEntries(order, order.size());
}

std::vector<SWENTRY> X11SwitchList::queryNewestSwitchEntries(std::size_t count) {
    return newestEntries(readOrder(), count);
}

std::vector<SWENTRY> X11SwitchList::querySwitchListSince(const std::vector<SWENTRY>& known) {
    std::map<xcb_window_t, const SWENTRY*> knownByWindow;
    for (const SWENTRY& entry : known) knownByWindow[xcb_window_t(entry.hswitch)] = &entry;
    const std::vector<xcb_window_t> order = readOrder();
    std::vector<xcb_window_t> fresh;
    for (const xcb_window_t window : order) {
        if (!knownByWindow.count(window)) fresh.push_back(window);
    }
    std::map<xcb_window_t, SWENTRY> read;
    for (SWENTRY& entry : entriesOf(fresh)) read.emplace(xcb_window_t(entry.hswitch), std::move(entry));

    std::vector<SWENTRY> entries;
    for (const xcb_window_t window : order) {
        if (const auto was = knownByWindow.find(window); was != knownByWindow.end()) {
            entries.push_back(*was->second);
        } else if (const auto now = read.find(window); now != read.end()) {
            entries.push_back(std::move(now->second));
        }
    }
    return entries;
}

// The root's changes are watched from the first watch on.
ULONG X11SwitchList::watchChanges(std::function<void()> changed) {
    if (!watch_) watch_ = std::make_unique<ClientListWatch>(*server_);
    return watch_->add(std::move(changed));
}

void X11SwitchList::unwatchChanges(ULONG watch) {
    if (watch_) watch_->remove(watch);
}

// The entries of the last `count` windows of `order` that still exist: the
// facts of as many windows as are wanted are read, and of earlier ones only
// in place of windows gone meanwhile.
std::vector<SWENTRY> X11SwitchList::newestEntries(const std::vector<xcb_window_t>& order, std::size_t count) {
    std::vector<SWENTRY> newest;
    std::size_t end = order.size();
    while (newest.size() < count && end > 0) {
        const std::size_t begin = end - std::min(end, count - newest.size());
        std::vector<SWENTRY> found =
            entriesOf({order.begin() + std::ptrdiff_t(begin), order.begin() + std::ptrdiff_t(end)});
        newest.insert(newest.begin(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        end = begin;
    }
    return newest;
}

std::vector<SWENTRY> X11SwitchList::entriesOf(const std::vector<xcb_window_t>& order) {
    const std::vector<WindowFacts> windows = ReadWindowFacts(*server_, order);
    const xcb_window_t bar = barWindow();
    const std::set<xcb_window_t> own = OwnWindows();

    std::vector<SWENTRY> entries;
    for (const WindowFacts& facts : windows) {
        if (!facts.exists) {
            hidden_.forget(facts.window);
            continue;
        }
        SWENTRY entry;
        entry.hswitch = facts.window;
        const bool isBar = bar != XCB_WINDOW_NONE && facts.window == bar;
        entry.swctl.hwnd = isBar ? wiring_.barFrame() : HWND(facts.window);
        entry.swctl.idProcess = PID(facts.pid);
        entry.swctl.szSwtitle = facts.title;
        // The program's dialogs are not tasks; neither is what asks to stay
        // off task bars.
        const bool invisible =
            facts.hasState(server_->ewmh._NET_WM_STATE_SKIP_TASKBAR) || (!isBar && own.count(facts.window));
        entry.swctl.uchVisibility = invisible ? SWL_INVISIBLE : SWL_VISIBLE;
        entry.swctl.bProgType = 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

HSWITCH X11SwitchList::querySwitchHandle(HWND hwnd, PID pid) {
    const xcb_window_t window = windowOf(hwnd);
    if (window == XCB_WINDOW_NONE || !isListed(window)) return 0;
    const WindowFacts facts = ReadWindowFacts(*server_, window);
    if (!facts.exists) return 0;
    if (pid != 0 && facts.pid != 0 && PID(facts.pid) != pid) return 0;
    return HSWITCH(window);
}

ULONG X11SwitchList::switchToProgram(HSWITCH hswitch) {
    const xcb_window_t window = hswitch;
    if (window == XCB_WINDOW_NONE || !isListed(window)) return kNoSuchTask;
    const WindowFacts facts = ReadWindowFacts(*server_, window);
    if (!facts.exists) return kNoSuchTask;
    if (hidden_.contains(window)) show(window);
    RequestActivate(*server_, window);
    return 0;
}

bool X11SwitchList::focusChange(HWND hwnd) {
    const xcb_window_t window = windowOf(hwnd);
    if (window == XCB_WINDOW_NONE || !ReadWindowFacts(*server_, window).exists) return false;
    RequestActivate(*server_, window);
    return true;
}

bool X11SwitchList::setWindowState(HWND hwnd, ULONG fl) {
    if (!IsForeignWindow(hwnd)) return false;
    const xcb_window_t window = xcb_window_t(hwnd);
    if (!ReadWindowFacts(*server_, window).exists) return false;
    if (fl & SWP_HIDE) hide(window);
    if (fl & SWP_SHOW) show(window);
    if (fl & SWP_MINIMIZE) RequestIconify(*server_, window);
    if (fl & SWP_MAXIMIZE) RequestMaximized(*server_, window, true);
    if (fl & SWP_RESTORE) restore(window);
    if (fl & SWP_ACTIVATE) RequestActivate(*server_, window);
    return true;
}

bool X11SwitchList::placeWindow(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    if (!setWindowState(hwnd, fl & ~(SWP_MOVE | SWP_SIZE))) return false;
    if (!(fl & (SWP_MOVE | SWP_SIZE))) return true;
    const xcb_window_t window = xcb_window_t(hwnd);
    leaveMaximized(window);
    const std::optional<OuterGeometry> now = ReadOuterGeometry(*server_, window);
    if (!now) return false;
    const int screenHeight = server_->ewmh.screens[0]->height_in_pixels;
    // PM keeps the bottom left corner when only the size changes.
    const int width = (fl & SWP_SIZE) ? int(cx) : now->width;
    const int height = (fl & SWP_SIZE) ? int(cy) : now->height;
    const int left = (fl & SWP_MOVE) ? int(x) : now->x;
    const int bottom = (fl & SWP_MOVE) ? int(y) : screenHeight - (now->y + now->height);
    RequestMoveResize(*server_, window, left, screenHeight - (bottom + height), width - int(now->left + now->right),
                      height - int(now->top + now->bottom));
    return true;
}

// The frame of a maximised window differs from its normal one, so the
// size is worked out only once the window manager has let it go (briefly
// waited for; this happens once, at start-up).
void X11SwitchList::leaveMaximized(xcb_window_t window) {
    const auto isMaximized = [&] {
        const WindowFacts facts = ReadWindowFacts(*server_, window);
        return facts.hasState(server_->ewmh._NET_WM_STATE_MAXIMIZED_VERT) ||
               facts.hasState(server_->ewmh._NET_WM_STATE_MAXIMIZED_HORZ);
    };
    if (!isMaximized()) return;
    RequestMaximized(*server_, window, false);
    for (int attempt = 0; attempt < 200 && isMaximized(); ++attempt) usleep(5000);
    // The frame is redrawn with the state; one more round trip lets it settle.
    std::free(xcb_get_input_focus_reply(server_->connection(), xcb_get_input_focus(server_->connection()), nullptr));
}

bool X11SwitchList::showWindow(HWND hwnd, bool visible) {
    if (!IsForeignWindow(hwnd)) return false;
    const xcb_window_t window = xcb_window_t(hwnd);
    if (!ReadWindowFacts(*server_, window).exists) return false;
    visible ? show(window) : hide(window);
    return true;
}

void X11SwitchList::hide(xcb_window_t window) {
    if (hidden_.contains(window)) return;
    hidden_.remember(window, ReadClientList(*server_));
    xcb::Withdraw(*server_, window);
}

// Maps a withdrawn window; a minimised one stays minimised, as showing a
// window does not restore it.
void X11SwitchList::show(xcb_window_t window) {
    const WindowFacts facts = ReadWindowFacts(*server_, window);
    if (facts.exists && !facts.mapped && facts.wmState != WmState::Iconic) Map(*server_, window);
}

void X11SwitchList::restore(xcb_window_t window) {
    const WindowFacts facts = ReadWindowFacts(*server_, window);
    if (!facts.exists) return;
    // ICCCM: a client leaves the iconic state by mapping its window again.
    if (!facts.mapped) Map(*server_, window);
    RequestMaximized(*server_, window, false);
}

bool X11SwitchList::closeWindow(HWND hwnd, PID pid) { return closeWindow(hwnd, pid, {}); }

bool X11SwitchList::closeWindow(HWND hwnd, PID pid, std::function<void(bool gone)> finished) {
    if (!IsForeignWindow(hwnd)) return false;
    const xcb_window_t window = xcb_window_t(hwnd);
    const WindowFacts facts = ReadWindowFacts(*server_, window);
    // Told from the event loop, as when the close goes on.
    auto tellLater = [this, &finished](bool gone) {
        if (finished)
            QMetaObject::invokeMethod(
                &context_, [finished, gone] { finished(gone); }, Qt::QueuedConnection);
    };
    if (!facts.exists) {
        tellLater(true);
        return true;
    }
    const bool hiddenByUs = hidden_.contains(window);
    std::unique_ptr<CloseWatch> watch = CloseWatch::Open(window, !hiddenByUs);

    // A window the manager does not hold (hidden by the bar) is asked itself.
    if (hiddenByUs) {
        if (facts.speaks(server_->wmDeleteWindow)) SendDeleteWindow(*server_, window);
    } else {
        RequestClose(*server_, window);
    }
    if (!watch) {
        tellLater(false);
        return true;
    }
    // The rest goes on from the event loop; the close is dropped once over.
    const ULONG id = ++lastCloseId_;
    auto over = [this, id, finished = std::move(finished)](bool gone) {
        QMetaObject::invokeMethod(
            &context_, [this, id] { closing_.erase(id); }, Qt::QueuedConnection);
        if (finished) finished(gone);
    };
    closing_.emplace(id,
                     std::make_unique<PendingClose>(*server_, std::move(watch), facts, pid, times_, std::move(over)));
    return true;
}

std::unique_ptr<pm::SwitchListService> OpenSwitchList(xcb::QtDisplay& display, SwitchListWiring wiring,
                                                      CloseTimes times) {
    if (xcb::XServer* server = display.server())
        return std::make_unique<X11SwitchList>(*server, std::move(wiring), times);
    return std::make_unique<NoXServerSwitchList>(display);
}

}  // namespace pm::x11
