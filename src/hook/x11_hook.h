// The hook library on X11. While force-on-top is on, the bar is an
// always-on-top dock that reserves its rows at the top or bottom of the
// screen, so that maximised windows size around it. While the pop-up is
// enabled, the pointer's buttons are heard everywhere (without taking the
// clicks) and the chosen action posts WM_COMMAND 9999 to the bar's client.
// The task switch request 9998 is never posted. Without an X server it does
// nothing.
#pragma once

#include <memory>

#include "hook/popup_trigger.h"
#include "pm/hook.h"
#include "pm/services.h"

namespace hook {

class ButtonWatch;
class DockWindow;
class HookAtoms;

inline constexpr USHORT kPopupRequest = 9999;

class X11Hook final : public pm::HookService {
  public:
    X11Hook();
    ~X11Hook() override;

    void setOptions(const pm::HookOptions& options) override;
    void start(HWND barFrame) override;
    void stop() override;

    // The frame given to start, 0 before it and after stop.
    HWND barFrame() const { return frame_; }

  private:
    bool haveX11();
    void applyDock();
    void applyPopupWatch();
    void onButton(int x11Button, bool pressed);

    pm::HookOptions options_;
    bool haveOptions_ = false;
    HWND frame_ = NULLHANDLE;
    HWND client_ = NULLHANDLE;
    std::unique_ptr<HookAtoms> atoms_;
    bool triedAtoms_ = false;
    std::unique_ptr<DockWindow> dock_;
    std::unique_ptr<ButtonWatch> buttons_;
    PopupTrigger trigger_;
};

// Wires an X11Hook as the hook service; the returned object must outlive
// the wiring.
std::unique_ptr<X11Hook> InstallHook(pm::Services& services);

}  // namespace hook
