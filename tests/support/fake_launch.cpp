/*
 * Answers launches from values the test sets and records what was asked. A start can add a window
 * to the switch list through its hook, and the list can then tell its watchers, so a whole launch
 * plays out without a real session or window.
 */
#include "support/fake_launch.h"

namespace pennant::test {

STARTEDSESSION FakeSessions::startSession(const STARTDATA& data) {
    started.push_back(data);
    // The hook runs before the return, so a window it adds is already listed when the caller gets
    // its session id.
    if (onStart) onStart();
    // A failed start carries session id 0, which isSessionRunning reports as not running.
    return {result, result == NO_ERROR ? idSession : 0};
}

HOBJECT FakeObjects::queryObject(const std::string& name) {
    queried.push_back(name);
    const auto it = known.find(name);
    return it == known.end() ? 0 : it->second;
}

bool FakeObjects::setObjectData(HOBJECT object, const std::string& setup) {
    setups.emplace_back(object, setup);
    return openSucceeds;
}

std::vector<SWENTRY> ScriptedSwitchList::querySwitchList() {
    ++queries;
    return entries;
}

HSWITCH ScriptedSwitchList::querySwitchHandle(HWND hwnd, PID) {
    for (const SWENTRY& entry : entries) {
        if (entry.swctl.hwnd == hwnd) return entry.hswitch;
    }
    return 0;
}

ULONG ScriptedSwitchList::switchToProgram(HSWITCH hswitch) {
    switchedTo.push_back(hswitch);
    return 0;
}

bool ScriptedSwitchList::setWindowState(HWND hwnd, ULONG fl) {
    windowStates.emplace_back(hwnd, fl);
    return true;
}
bool ScriptedSwitchList::showWindow(HWND, bool) { return true; }
bool ScriptedSwitchList::closeWindow(HWND, PID) { return true; }
bool ScriptedSwitchList::focusChange(HWND) { return true; }

void ScriptedSwitchList::addWindow(HWND hwnd, const std::string& title) {
    SWENTRY entry;
    entry.hswitch = static_cast<HSWITCH>(hwnd + 1000);
    entry.swctl.hwnd = hwnd;
    entry.swctl.szSwtitle = title;
    entries.push_back(entry);
}

ULONG ScriptedSwitchList::watchChanges(std::function<void()> changed) {
    watchers_.emplace(++lastWatch_, std::move(changed));
    return lastWatch_;
}

void ScriptedSwitchList::tellWatchers() {
    // Watchers may come and go while being told. Ids are gathered first, then each is looked up
    // again, so one removed meanwhile is skipped and one added waits for the next notice.
    std::vector<ULONG> ids;
    for (const auto& [id, changed] : watchers_) ids.push_back(id);
    for (ULONG id : ids) {
        if (const auto found = watchers_.find(id); found != watchers_.end()) {
            // A copy, since the callback may unwatch itself and destroy the stored function while
            // it runs.
            const std::function<void()> changed = found->second;
            changed();
        }
    }
}

}  // namespace pennant::test
