// The hook where there is no X server: nothing to keep on top or to hear
// clicks on. It does nothing and says so once.
#pragma once

#include "hook/bar_hook.h"

namespace hook {

class NoXServerHook final : public BarHook {
  public:
    void setOptions(const pm::HookOptions& options) override;
    void start(HWND barFrame) override;
    void stop() override {}
    HWND barFrame() const override { return NULLHANDLE; }
};

}  // namespace hook
