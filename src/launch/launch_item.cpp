#include "launch/launch_item.h"

#include "launch/argument_expansion.h"
#include "launch/launch_roads.h"
#include "launch/parameter_prompt.h"
#include "launch/task_switch.h"

namespace pennant {

void LaunchItem(State& state, int menuIndex, int itemIndex) {
    const MenuItem* stored = state.itemAt(menuIndex, itemIndex);
    if (!stored || stored->isSeparator()) return;  // the position no longer holds an item
    // The prompts run nested loops; the launch works on its own copy.
    const MenuItem item = *stored;

    TakeTaskSnapshot(state);
    const std::string title = SessionTitle(item.name);
    const std::string arguments = ExpandArguments(
        item.arguments, [&](std::string_view marker) { return AskParameter(state, item.name, marker); });

    switch (ChooseRoad(item)) {
        case LaunchRoad::WorkplaceObject:
            LaunchWorkplaceObject(state, item);
            break;
        case LaunchRoad::WinOs2:
            LaunchWinOs2Program(state, item, arguments);
            break;
        case LaunchRoad::CommandShell:
            LaunchCommandShell(state, item, title);
            break;
        case LaunchRoad::Program:
            LaunchProgram(state, item, title, arguments);
            break;
    }
}

}  // namespace pennant
