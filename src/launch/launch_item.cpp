/*
 * Carries one menu item from its position in the settings to the road that starts it. The order
 * matters: the item is copied, the switch list is recorded, the prompts are answered, and only
 * then does a road run with the finished arguments.
 */
#include "launch/launch_item.h"

#include "launch/argument_expansion.h"
#include "launch/launch_roads.h"
#include "launch/parameter_prompt.h"
#include "launch/task_switch.h"

namespace pennant {

void LaunchItem(const Settings& settings, LaunchState& launch, HWND bar, int menuIndex, int itemIndex) {
    const MenuItem* stored = settings.itemAt(menuIndex, itemIndex);
    if (!stored || stored->isSeparator()) return;  // the position no longer holds an item
    // The prompts run nested loops; the launch works on its own copy.
    const MenuItem item = *stored;

    // Taken before anything is started, so that the new program's windows are not already in the
    // list.
    TakeTaskSnapshot(launch);
    const std::string title = SessionTitle(item.name);
    // Expanded before the road is chosen, so markers are asked for even on the object and shell
    // roads, which take no arguments. The prompts get the name with its "~", the title does
    // without.
    const std::string arguments =
        ExpandArguments(item.arguments, [&](std::string_view marker) { return AskParameter(bar, item.name, marker); });

    switch (ChooseRoad(item)) {
        case LaunchRoad::WorkplaceObject:
            LaunchWorkplaceObject(launch, bar, item);
            break;
        case LaunchRoad::WinOs2:
            LaunchWinOs2Program(launch, bar, item, arguments);
            break;
        case LaunchRoad::CommandShell:
            LaunchCommandShell(launch, bar, item, title);
            break;
        case LaunchRoad::Program:
            LaunchProgram(launch, bar, item, title, arguments);
            break;
    }
}

}  // namespace pennant
