// The hook where there is no X server: nothing to keep on top or to hear
// clicks on. It does nothing and says so once.
#pragma once

#include "hook/bar_hook.h"
#include "pm/xcb/qt_display.h"

namespace hook {

class NoXServerHook final : public BarHook {
  public:
    explicit NoXServerHook(pm::xcb::QtDisplay& display) : display_(display) {}
    void setOptions(const pm::HookOptions& options) override;
    void start(HWND barFrame) override;
    void stop() override {}
    HWND barFrame() const override { return NULLHANDLE; }

  private:
    pm::xcb::QtDisplay& display_;
};

}  // namespace hook
