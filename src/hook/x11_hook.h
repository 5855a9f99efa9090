// The hook library on X11. While force-on-top is on, the bar is an
// always-on-top dock that reserves its rows at the top or bottom of the
// screen, so that maximised windows size around it. While the pop-up is
// enabled, the pointer's buttons are heard everywhere (without taking the
// clicks) and the chosen action posts WM_COMMAND 9999 to the bar's client.
// The task switch request 9998 is never posted. When a window manager
// appears or another takes over, the dock is handed to it afresh.
#pragma once

#include <memory>

#include "hook/bar_hook.h"
#include "hook/popup_trigger.h"
#include "pm/xcb/x_server.h"

class QTimer;

namespace hook {

class ButtonWatch;
class DockWindow;
class WindowManagerWatch;

inline constexpr USHORT kPopupRequest = 9999;

class X11Hook final : public BarHook {
  public:
    explicit X11Hook(pm::xcb::XServer& server);
    ~X11Hook() override;

    void setOptions(const pm::HookOptions& options) override;
    void start(HWND barFrame) override;
    void stop() override;

    HWND barFrame() const override { return frame_; }

  private:
    void applyDock();
    void applyPopupWatch();
    void onWindowManagerChanged();
    void onBarWindowChanged();
    void onButton(int x11Button, bool pressed);

    pm::xcb::XServer& server_;
    pm::HookOptions options_;
    bool haveOptions_ = false;
    HWND frame_ = NULLHANDLE;
    HWND client_ = NULLHANDLE;
    std::unique_ptr<DockWindow> dock_;
    std::unique_ptr<ButtonWatch> buttons_;
    std::unique_ptr<WindowManagerWatch> managers_;
    PopupTrigger trigger_;
    std::unique_ptr<QTimer> lookAgain_;
    bool handover_ = false;  // a new window manager has yet to take the bar over
};

}  // namespace hook
