// The Workplace Shell road: the item names a desktop object to open.
#include "launch/launch_errors.h"
#include "launch/launch_roads.h"
#include "launch/task_switch.h"
#include "pm/object.h"

namespace pennant {

std::string WorkplaceObjectName(const MenuItem& item) {
    // No separator goes between the folder and the name.
    return (item.flags & ITEM_WPS_OBJECT) ? item.directory.str() + item.program.str() : item.program.str();
}

void LaunchWorkplaceObject(LaunchState& launch, HWND bar, const MenuItem& item) {
    const HOBJECT object = WinQueryObject(WorkplaceObjectName(item));
    // An object that nothing could open is reported like one not found,
    // rather than doing nothing without a word.
    if (object == 0 || !WinSetObjectData(object, "OPEN=DEFAULT")) {
        ShowLaunchError(bar, kObjectNotFoundText, kObjectNotFoundTitle);
        return;
    }
    SwitchToNewTasks(launch, bar);
}

}  // namespace pennant
