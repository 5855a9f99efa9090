#include "launch/startup_list.h"

#include "launch/launch_item.h"

namespace pennant {

void RunStartupList(State& state) {
    if (state.options.launchStartupList != 0) {
        // Each launch runs to its end (prompts, switch) before the next.
        const int count = std::min(state.startupCount, MAX_STARTUP);
        const auto entries = state.startupList;
        for (int i = 0; i < count; ++i) LaunchItem(state, entries[i].menuIndex, entries[i].itemIndex);
    }
    state.startupQuiet = 0;
}

}  // namespace pennant
