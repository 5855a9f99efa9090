/*
 * Forwards the switch list calls to the wired service, aborting when there is none, and gives
 * SwitchListService bodies that derive the narrower queries from querySwitchList().
 */
#include "pm/switch_list.h"

#include <algorithm>
#include <utility>

#include "pm/services.h"

namespace {
pm::SwitchListService& switchList() { return pm::require(pm::services().switchList, "switch list"); }
}  // namespace

std::vector<SWENTRY> pm::SwitchListService::queryNewestSwitchEntries(std::size_t count) {
    std::vector<SWENTRY> entries = querySwitchList();
    // Drops entries from the front, so the newest are taken to stand last: of 10 entries with a
    // count of 3, the first 7 go.
    if (entries.size() > count) entries.erase(entries.begin(), entries.end() - std::ptrdiff_t(count));
    return entries;
}

// Ignores what the caller knows and returns the full list, so known entries come back too.
std::vector<SWENTRY> pm::SwitchListService::querySwitchListSince(const std::vector<SWENTRY>&) {
    return querySwitchList();
}

// No watch is set up: `changed` is never called, and WinUnwatchSwitchList passes over the id 0.
ULONG pm::SwitchListService::watchChanges(std::function<void()>) { return 0; }
void pm::SwitchListService::unwatchChanges(ULONG) {}

std::vector<SWENTRY> WinQuerySwitchList() { return switchList().querySwitchList(); }
std::vector<SWENTRY> WinQueryNewestSwitchEntries(ULONG count) { return switchList().queryNewestSwitchEntries(count); }
std::vector<SWENTRY> WinQuerySwitchListSince(const std::vector<SWENTRY>& known) {
    return switchList().querySwitchListSince(known);
}
ULONG WinWatchSwitchList(std::function<void()> changed) { return switchList().watchChanges(std::move(changed)); }
void WinUnwatchSwitchList(ULONG watch) {
    if (watch != 0) switchList().unwatchChanges(watch);
}
HSWITCH WinQuerySwitchHandle(HWND hwnd, PID pid) { return switchList().querySwitchHandle(hwnd, pid); }
ULONG WinSwitchToProgram(HSWITCH hswitch) { return switchList().switchToProgram(hswitch); }
BOOL WinCloseTask(HWND hwnd, PID pid) { return switchList().closeWindow(hwnd, pid); }
