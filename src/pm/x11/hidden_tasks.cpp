/*
 * Keeps windows that have left the client list, each with the windows that stood before it, and
 * puts them back near their old places when the list is merged.
 */
#include "pm/x11/hidden_tasks.h"

#include <algorithm>

namespace pm::x11 {

void HiddenTasks::remember(std::uint32_t window, const std::vector<std::uint32_t>& clientList) {
    if (contains(window)) return;
    // A window not in the list gets the whole list as its predecessors.
    const auto at = std::find(clientList.begin(), clientList.end(), window);
    hidden_.push_back({window, std::vector<std::uint32_t>(clientList.begin(), at)});
}

void HiddenTasks::forget(std::uint32_t window) {
    std::erase_if(hidden_, [&](const Hidden& h) { return h.window == window; });
}

bool HiddenTasks::contains(std::uint32_t window) const {
    return std::any_of(hidden_.begin(), hidden_.end(), [&](const Hidden& h) { return h.window == window; });
}

std::vector<std::uint32_t> HiddenTasks::mergeInto(const std::vector<std::uint32_t>& clientList) {
    // A window listed again is no longer hidden; dropping it first also keeps it from appearing
    // twice.
    std::erase_if(hidden_, [&](const Hidden& h) {
        return std::find(clientList.begin(), clientList.end(), h.window) != clientList.end();
    });
    std::vector<std::uint32_t> merged = clientList;
    for (const Hidden& h : hidden_) {
        auto at = merged.begin();
        // Searches from the nearest predecessor outwards: with 1, 2 before 3 and a list of 1, 4,
        // window 2 is missing, 1 is found, and the result is 1, 3, 4. If none is left, the window
        // goes to the front.
        for (auto earlier = h.before.rbegin(); earlier != h.before.rend(); ++earlier) {
            const auto found = std::find(merged.begin(), merged.end(), *earlier);
            if (found != merged.end()) {
                at = found + 1;
                break;
            }
        }
        merged.insert(at, h.window);
    }
    return merged;
}

}  // namespace pm::x11
