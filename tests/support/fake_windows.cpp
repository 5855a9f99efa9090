/*
 * Simulates a window system in memory: windows and menus are records looked up by handle, and a
 * menu is a window that also has entries. Posted messages wait in a queue until dispatchPosted
 * passes them to sendMsg, which calls the window's procedure directly. Timers fire only through
 * fireTimer. Calls such as moves, popups and messages are recorded for the test to read, and
 * destroying a window marks its record instead of removing it.
 */
#include "support/fake_windows.h"

namespace pennant::test {

namespace {
MRESULT DefaultProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }
}  // namespace

FakeWindows::FakeWindows() = default;
FakeWindows::~FakeWindows() = default;

HWND FakeWindows::newWindow(HWND parent, USHORT id) {
    auto w = std::make_unique<FakeWindow>();
    w->hwnd = nextHandle_++;
    w->parent = parent;
    w->id = id;
    w->proc = &DefaultProc;
    const HWND hwnd = w->hwnd;
    windows_[hwnd] = std::move(w);
    return hwnd;
}

HWND FakeWindows::newMenu(HWND owner) {
    const HWND menu = newWindow(owner ? owner : HWND_DESKTOP);
    // The owner doubles as the parent, so destroying the owner takes the menu with it.
    windows_[menu]->isMenu = true;
    return menu;
}

void FakeWindows::addMenuEntry(HWND menu, USHORT id, const std::string& text, USHORT style, USHORT attribute,
                               HWND submenu) {
    MENUITEM item;
    // Asks insertMenuItem to append.
    item.iPosition = SHORT(MIT_END);
    item.afStyle = submenu ? USHORT(style | MIS_SUBMENU) : style;
    item.afAttribute = attribute;
    item.id = id;
    item.hwndSubMenu = submenu;
    insertMenuItem(menu, item, text);
}

FakeWindow* FakeWindows::window(HWND hwnd) {
    const auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second.get();
}

// Looks through the menu's own entries before going down into submenus, so an id on the upper
// level wins over the same id deeper down. The result names the menu that really holds the entry,
// which may be a submenu, and its index holds only until entries are added or removed.
std::optional<FakeWindows::Found> FakeWindows::locate(HWND menu, USHORT id, bool includeSubmenus) {
    FakeWindow* w = window(menu);
    if (!w || !w->isMenu) return std::nullopt;
    for (std::size_t i = 0; i < w->entries.size(); ++i)
        if (w->entries[i].item.id == id) return Found{w, i};
    if (!includeSubmenus) return std::nullopt;
    for (const FakeMenuEntry& entry : w->entries)
        if (entry.item.hwndSubMenu)
            if (auto found = locate(entry.item.hwndSubMenu, id, true)) return found;
    return std::nullopt;
}

// The pointer leads into the menu's own entry, so writing through it changes the menu. Don't keep
// it across an insert or a removal.
FakeMenuEntry* FakeWindows::findEntry(HWND menu, USHORT id, bool includeSubmenus) {
    const auto found = locate(menu, id, includeSubmenus);
    return found ? &found->menu->entries[found->index] : nullptr;
}

std::vector<WindowPosCall> FakeWindows::windowPosCallsFor(HWND hwnd) const {
    std::vector<WindowPosCall> calls;
    for (const WindowPosCall& call : windowPosCalls)
        if (call.hwnd == hwnd) calls.push_back(call);
    return calls;
}

void FakeWindows::dispatchPosted() {
    while (!posted.empty()) {
        // Copied and taken off the queue before it is sent, because the handler may post more.
        // Those messages run in this same loop.
        const PostedMessage m = posted.front();
        posted.pop_front();
        // The quit message is used up here, and whatever was posted after it stays queued for the
        // next call.
        if (m.msg == WM_QUIT) return;
        sendMsg(m.hwnd, m.msg, m.mp1, m.mp2);
    }
}

// Sends the tick at once, but only for a timer that was started and not stopped. The timer stays
// set, so it can fire again.
bool FakeWindows::fireTimer(HWND hwnd, ULONG id) {
    if (!timers.count({hwnd, id})) return false;
    sendMsg(hwnd, WM_TIMER, MPFROMSHORT(USHORT(id)), 0);
    return true;
}

FrameWindows FakeWindows::createStdWindow(const std::string& title, PFNWP clientProc, ULONG menuId) {
    FrameWindows bar;
    bar.frame = newWindow(HWND_DESKTOP);
    window(bar.frame)->text = title;
    bar.client = newWindow(bar.frame, FID_CLIENT);
    // Without a procedure from the caller the client keeps the default one.
    if (clientProc) window(bar.client)->proc = clientProc;
    bar.menu = newMenu(bar.frame);
    // The id lets windowFromID find the menu under the frame, as it does the client.
    window(bar.menu)->id = FID_MENU;
    window(bar.menu)->menuResource = menuId;
    return bar;
}

HWND FakeWindows::windowFromID(HWND parent, USHORT id) {
    // Only direct children match, and destroyed ones are passed over, so a window made anew with
    // the same id is found instead.
    for (const auto& [hwnd, w] : windows_)
        if (w->parent == parent && w->id == id && !w->destroyed) return hwnd;
    return NULLHANDLE;
}

bool FakeWindows::setWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    // Recorded even when the handle is unknown and the call then fails.
    windowPosCalls.push_back({hwnd, behind, x, y, cx, cy, fl});
    FakeWindow* w = window(hwnd);
    if (!w) return false;
    // Position and size change only when their flag is set; otherwise the numbers passed are
    // ignored.
    if (fl & SWP_MOVE) w->pos.x = x, w->pos.y = y;
    if (fl & SWP_SIZE) w->pos.cx = cx, w->pos.cy = cy;
    constexpr ULONG kStates = SWP_MINIMIZE | SWP_MAXIMIZE | SWP_RESTORE;
    // The states replace one another: maximizing a minimized window leaves only SWP_MAXIMIZE. A
    // call with no state flag keeps the state as it was.
    if (fl & kStates) w->pos.fl = (w->pos.fl & ~kStates) | (fl & kStates);
    if (fl & SWP_SHOW) w->visible = true;
    if (fl & SWP_HIDE) w->visible = false;
    return true;
}

SWP FakeWindows::queryWindowPos(HWND hwnd) {
    FakeWindow* w = window(hwnd);
    if (!w) return {};
    // The handle is filled in on a copy, so the stored position is left alone.
    SWP pos = w->pos;
    pos.hwnd = hwnd;
    return pos;
}

bool FakeWindows::showWindow(HWND hwnd, bool show) {
    FakeWindow* w = window(hwnd);
    if (!w) return false;
    w->visible = show;
    return true;
}

bool FakeWindows::destroyWindow(HWND hwnd) {
    // A window destroyed earlier still has its record, so destroying it again also returns true.
    if (!window(hwnd)) return false;
    destroyTree(hwnd);
    return true;
}

void FakeWindows::destroyTree(HWND hwnd) {
    FakeWindow* w = window(hwnd);
    if (!w || w->destroyed) return;
    // Marked before going down, because a submenu is reached twice, through its entry and as a
    // child. The second visit stops at the check above.
    w->destroyed = true;
    for (const FakeMenuEntry& entry : w->entries)
        if (entry.item.hwndSubMenu) destroyTree(entry.item.hwndSubMenu);
    for (const auto& [child, cw] : windows_)
        if (cw->parent == hwnd) destroyTree(child);
}

bool FakeWindows::setFocus(HWND hwnd) {
    // The handle is noted even when no such window exists; only the return value tells.
    focus = hwnd;
    return window(hwnd) != nullptr;
}

bool FakeWindows::setWindowText(HWND hwnd, const std::string& text) {
    FakeWindow* w = window(hwnd);
    if (!w) return false;
    w->text = text;
    return true;
}

void FakeWindows::setWindowPtr(HWND hwnd, void* pointer) {
    if (FakeWindow* w = window(hwnd)) w->pointer = pointer;
}

void* FakeWindows::queryWindowPtr(HWND hwnd) {
    FakeWindow* w = window(hwnd);
    return w ? w->pointer : nullptr;
}

ULONG FakeWindows::nativeWindowId(HWND) { return 0; }
bool FakeWindows::flashWindow(HWND hwnd, bool) { return window(hwnd) != nullptr; }

// Accepts any handle. Whether the window exists is looked at only on delivery, in sendMsg.
bool FakeWindows::postMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    posted.push_back({hwnd, msg, mp1, mp2});
    if (msg == WM_QUIT) quitPosted = true;
    return true;
}

MRESULT FakeWindows::sendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Recorded before the checks, so the list also holds messages to unknown or destroyed windows,
    // which reach no procedure and return 0.
    sent.push_back({hwnd, msg, mp1, mp2});
    FakeWindow* w = window(hwnd);
    if (!w || !w->proc || w->destroyed) return 0;
    return w->proc(hwnd, msg, mp1, mp2);
}

MRESULT FakeWindows::defWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
    // Default processing of WM_CLOSE ends the message loop.
    if (msg == WM_CLOSE) postMsg(hwnd, WM_QUIT, 0, 0);
    return 0;
}

PFNWP FakeWindows::subclassWindow(HWND hwnd, PFNWP proc) {
    FakeWindow* w = window(hwnd);
    if (!w) return nullptr;
    // The caller needs the old procedure to pass on messages it doesn't handle itself.
    const PFNWP previous = w->proc;
    w->proc = proc;
    return previous;
}

// Returns once the queue is empty, even without a quit message, so a test is not left waiting.
void FakeWindows::messageLoop() { dispatchPosted(); }

ULONG FakeWindows::startTimer(HWND hwnd, ULONG id, ULONG milliseconds) {
    // Starting a timer again with the same window and id replaces its interval.
    timers[{hwnd, id}] = milliseconds;
    return id;
}

bool FakeWindows::stopTimer(HWND hwnd, ULONG id) { return timers.erase({hwnd, id}) > 0; }

POINTL FakeWindows::queryPointerPos() { return pointerPos; }

void FakeWindows::setPointer(LONG systemPointer) { pointers.push_back(systemPointer); }

HWND FakeWindows::loadMenu(HWND owner, ULONG menuId) {
    const HWND menu = newMenu(owner);
    window(menu)->menuResource = menuId;
    return menu;
}

std::optional<MENUITEM> FakeWindows::queryMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
    const auto found = locate(menu, id, includeSubmenus);
    if (!found) return std::nullopt;
    MENUITEM item = found->menu->entries[found->index].item;
    // The stored position is only what was asked for at insertion, such as MIT_END, so the copy
    // gets the entry's present index.
    item.iPosition = SHORT(found->index);
    return item;
}

bool FakeWindows::setMenuItem(HWND menu, const MENUITEM& item, bool includeSubmenus) {
    const auto found = locate(menu, item.id, includeSubmenus);
    if (!found) return false;
    // Replaces the whole record, flags and submenu included, but neither the text nor the entry's
    // place in the menu.
    found->menu->entries[found->index].item = item;
    return true;
}

bool FakeWindows::setMenuItemText(HWND menu, USHORT id, const std::string& text) {
    FakeMenuEntry* entry = findEntry(menu, id, true);
    if (!entry) return false;
    entry->text = text;
    return true;
}

std::string FakeWindows::queryMenuItemText(HWND menu, USHORT id) {
    const FakeMenuEntry* entry = findEntry(menu, id, true);
    return entry ? entry->text : std::string();
}

bool FakeWindows::setMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask, USHORT value) {
    FakeMenuEntry* entry = findEntry(menu, id, includeSubmenus);
    if (!entry) return false;
    // Only bits in the mask change: attribute 0110 with mask 0011 and value 0001 gives 0100 | 0001
    // = 0101.
    entry->item.afAttribute = USHORT((entry->item.afAttribute & ~mask) | (value & mask));
    return true;
}

USHORT FakeWindows::queryMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask) {
    const FakeMenuEntry* entry = findEntry(menu, id, includeSubmenus);
    return entry ? USHORT(entry->item.afAttribute & mask) : 0;
}

SHORT FakeWindows::insertMenuItem(HWND menu, const MENUITEM& item, const std::string& text) {
    FakeWindow* w = window(menu);
    if (!w || !w->isMenu) return MIT_NONE;
    const std::size_t count = w->entries.size();
    // A negative position, or one past the end, appends. With three entries, position 1 goes
    // before the second, while -1, 3 and 9 all land at index 3.
    const std::size_t at =
        item.iPosition < 0 || std::size_t(item.iPosition) > count ? count : std::size_t(item.iPosition);
    w->entries.insert(w->entries.begin() + std::ptrdiff_t(at), FakeMenuEntry{item, text});
    // The submenu becomes a child of this menu, so it inherits presentation parameters from it and
    // is destroyed with it.
    if (FakeWindow* sub = window(item.hwndSubMenu)) {
        sub->isMenu = true;
        sub->parent = menu;
    }
    return SHORT(at);
}

// Shared by delete and remove, which differ only in whether the entry's submenu is destroyed too.
// Returns the number of entries left in the menu that held it, or MIT_NONE when the id isn't
// found.
SHORT FakeWindows::takeOut(HWND menu, USHORT id, bool includeSubmenus, bool destroySubmenu) {
    const auto found = locate(menu, id, includeSubmenus);
    if (!found) return MIT_NONE;
    auto& entries = found->menu->entries;
    // Read before the erase, which takes the entry away.
    const HWND submenu = entries[found->index].item.hwndSubMenu;
    entries.erase(entries.begin() + std::ptrdiff_t(found->index));
    if (destroySubmenu && submenu) destroyTree(submenu);
    return SHORT(entries.size());
}

SHORT FakeWindows::deleteMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
    return takeOut(menu, id, includeSubmenus, true);
}

SHORT FakeWindows::removeMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
    // The submenu stays alive, so the caller can insert it again elsewhere.
    return takeOut(menu, id, includeSubmenus, false);
}

SHORT FakeWindows::queryMenuItemCount(HWND menu) {
    FakeWindow* w = window(menu);
    return w ? SHORT(w->entries.size()) : 0;
}

USHORT FakeWindows::queryMenuItemId(HWND menu, SHORT position) {
    FakeWindow* w = window(menu);
    // Positions count from 0, so the entry count itself is already out of range.
    if (!w || position < 0 || std::size_t(position) >= w->entries.size()) return USHORT(MIT_NONE);
    return w->entries[std::size_t(position)].item.id;
}

bool FakeWindows::setMenuDefaultItemId(HWND menu, USHORT id) {
    FakeWindow* w = window(menu);
    if (!w) return false;
    w->defaultItemId = id;
    return true;
}

bool FakeWindows::setMenuConditionalCascade(HWND menu, bool on) {
    FakeWindow* w = window(menu);
    if (!w) return false;
    w->conditionalCascade = on;
    return true;
}

bool FakeWindows::popupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags) {
    // Noted even for an unknown menu, which shows only in the return value.
    popups.push_back({parent, owner, menu, x, y, idItem, flags});
    return window(menu) != nullptr;
}

bool FakeWindows::setPresParam(HWND hwnd, ULONG id, const std::string& value) {
    FakeWindow* w = window(hwnd);
    if (!w) return false;
    // Stored before the notice goes out, so a handler that queries the parameter gets the new
    // value.
    w->presParams[id] = value;
    // As the system does, the window hears of the change.
    sendMsg(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), 0);
    return true;
}

std::optional<std::string> FakeWindows::queryPresParam(HWND hwnd, ULONG id) {
    // A value set on the window itself wins; otherwise the nearest ancestor that has one supplies
    // it. The walk ends at a handle with no record.
    for (FakeWindow* w = window(hwnd); w; w = window(w->parent)) {
        const auto it = w->presParams.find(id);
        if (it != w->presParams.end()) return it->second;
    }
    return std::nullopt;
}

FONTMETRICS FakeWindows::queryFontMetrics(HWND hwnd) {
    FakeWindow* w = window(hwnd);
    // A window without metrics of its own, or an unknown one, gets the shared set.
    return w && w->fontMetrics ? *w->fontMetrics : fontMetrics;
}

}  // namespace pennant::test
