// The windows the bar hid. X11 forgets an unmapped window (it leaves
// _NET_CLIENT_LIST), so the bar keeps them itself, each at the place it had
// in the list, until the window is managed again or destroyed.
#pragma once

#include <cstdint>
#include <vector>

namespace pm::x11 {

class HiddenTasks {
  public:
    // Remembers `window`, hidden while `clientList` was current.
    void remember(std::uint32_t window, const std::vector<std::uint32_t>& clientList);
    void forget(std::uint32_t window);
    bool contains(std::uint32_t window) const;

    // The client list with the hidden windows put back where they were;
    // hidden windows the list holds again are forgotten.
    std::vector<std::uint32_t> mergeInto(const std::vector<std::uint32_t>& clientList);

  private:
    struct Hidden {
        std::uint32_t window;
        // The windows listed before it when it was hidden, so that it goes
        // back after the nearest of them still there.
        std::vector<std::uint32_t> before;
    };
    std::vector<Hidden> hidden_;  // in the order they were hidden
};

}  // namespace pm::x11
