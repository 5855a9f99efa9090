#include "pm/x11/hidden_tasks.h"

#include <algorithm>

namespace pm::x11 {

void HiddenTasks::remember(std::uint32_t window, const std::vector<std::uint32_t>& clientList) {
    if (contains(window)) return;
    const auto at = std::find(clientList.begin(), clientList.end(), window);
    Hidden entry{window, 0, std::size_t(at - clientList.begin())};
    if (at != clientList.end() && at != clientList.begin()) entry.predecessor = *(at - 1);
    hidden_.push_back(entry);
}

void HiddenTasks::forget(std::uint32_t window) {
    std::erase_if(hidden_, [&](const Hidden& h) { return h.window == window; });
}

bool HiddenTasks::contains(std::uint32_t window) const {
    return std::any_of(hidden_.begin(), hidden_.end(), [&](const Hidden& h) { return h.window == window; });
}

std::vector<std::uint32_t> HiddenTasks::mergeInto(const std::vector<std::uint32_t>& clientList) {
    std::erase_if(hidden_, [&](const Hidden& h) {
        return std::find(clientList.begin(), clientList.end(), h.window) != clientList.end();
    });
    std::vector<std::uint32_t> merged = clientList;
    for (const Hidden& h : hidden_) {
        auto at = merged.begin() + std::ptrdiff_t(std::min(h.position, merged.size()));
        const auto before = std::find(merged.begin(), merged.end(), h.predecessor);
        if (h.predecessor && before != merged.end()) at = before + 1;
        merged.insert(at, h.window);
    }
    return merged;
}

}  // namespace pm::x11
