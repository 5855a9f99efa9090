// Doubles for what a launch meets: the session service records every start
// request, the object service knows the objects a test names, and the
// scripted switch list holds whatever entries the test (or a start) puts in.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pm/object.h"
#include "pm/session.h"
#include "pm/switch_list.h"

namespace pennant::test {

class FakeSessions : public pm::SessionService {
  public:
    STARTEDSESSION startSession(const STARTDATA& data) override;
    // Processes belong to the session whose id they are.
    bool isSessionProcess(ULONG idSession, PID idProcess) override { return ULONG(idProcess) == idSession; }
    // A session runs until the test ends it.
    bool isSessionRunning(ULONG idSession) override { return idSession != 0 && !ended.contains(idSession); }

    std::vector<STARTDATA> started;
    ULONG result = NO_ERROR;        // what every start returns
    ULONG idSession = 4242;         // the session a start that succeeds opens
    std::function<void()> onStart;  // e.g. a new window for the switch list
    std::set<ULONG> ended;          // sessions whose processes have all ended
};

class FakeObjects : public pm::ObjectService {
  public:
    HOBJECT queryObject(const std::string& name) override;
    bool setObjectData(HOBJECT object, const std::string& setup) override;

    std::map<std::string, HOBJECT> known;  // names that are objects
    bool openSucceeds = true;
    std::vector<std::string> queried;
    std::vector<std::pair<HOBJECT, std::string>> setups;
};

class ScriptedSwitchList : public pm::SwitchListService {
  public:
    std::vector<SWENTRY> querySwitchList() override;
    HSWITCH querySwitchHandle(HWND hwnd, PID pid) override;
    ULONG switchToProgram(HSWITCH hswitch) override;
    bool setWindowState(HWND hwnd, ULONG fl) override;
    bool showWindow(HWND hwnd, bool show) override;
    bool closeWindow(HWND hwnd, PID pid) override;
    bool focusChange(HWND hwnd) override;

    // Appends an entry for window `hwnd` with switch handle hwnd + 1000.
    void addWindow(HWND hwnd, const std::string& title = "task");
    ULONG watchChanges(std::function<void()> changed) override;
    void unwatchChanges(ULONG watch) override { watchers_.erase(watch); }
    // What the window manager's notice of a change does: tells each watcher.
    void tellWatchers();
    std::size_t watcherCount() const { return watchers_.size(); }

    std::vector<SWENTRY> entries;
    std::vector<HSWITCH> switchedTo;
    std::vector<std::pair<HWND, ULONG>> windowStates;  // setWindowState calls
    int queries = 0;

  private:
    ULONG lastWatch_ = 0;
    std::map<ULONG, std::function<void()>> watchers_;
};

}  // namespace pennant::test
