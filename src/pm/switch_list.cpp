#include "pm/switch_list.h"

#include "pm/services.h"

namespace {
pm::SwitchListService& switchList() { return pm::require(pm::services().switchList, "switch list"); }
}  // namespace

std::vector<SWENTRY> WinQuerySwitchList() { return switchList().querySwitchList(); }
HSWITCH WinQuerySwitchHandle(HWND hwnd, PID pid) { return switchList().querySwitchHandle(hwnd, pid); }
ULONG WinSwitchToProgram(HSWITCH hswitch) { return switchList().switchToProgram(hswitch); }
BOOL WinCloseTask(HWND hwnd, PID pid) { return switchList().closeWindow(hwnd, pid); }
