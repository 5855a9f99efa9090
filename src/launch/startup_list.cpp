#include "launch/startup_list.h"

#include "launch/launch_item.h"

namespace pennant {

void RunStartupList(const Settings& settings, LaunchState& launch, HWND bar) {
    if (settings.options.launchStartupList != 0) {
        // Each launch runs to its end (prompts, switch) before the next.
        const int count = std::min(settings.startupCount, MAX_STARTUP);
        const auto entries = settings.startupList;
        for (int i = 0; i < count; ++i) LaunchItem(settings, launch, bar, entries[i].menuIndex, entries[i].itemIndex);
    }
    launch.startupQuiet = 0;
}

}  // namespace pennant
