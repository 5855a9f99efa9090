#include "hook/x11_hook.h"

#include <cmath>

#include "hook/button_watch.h"
#include "hook/dock_window.h"
#include "hook/primary_monitor.h"
#include "pm/window.h"

namespace hook {

X11Hook::X11Hook(pm::xcb::XServer& server) : server_(server) {}

// Only lets go: by now the bar and Qt's connection may be gone.
X11Hook::~X11Hook() = default;

void X11Hook::setOptions(const pm::HookOptions& options) {
    options_ = options;
    haveOptions_ = true;
    trigger_.setTrigger(ULONG(options.popupTrigger));
    if (frame_ == NULLHANDLE) return;
    applyDock();
    applyPopupWatch();
}

void X11Hook::start(HWND barFrame) {
    stop();
    frame_ = barFrame;
    client_ = WinWindowFromID(barFrame, FID_CLIENT);
    if (!haveOptions_) return;
    applyDock();
    applyPopupWatch();
}

void X11Hook::stop() {
    buttons_.reset();
    if (dock_) dock_->makeNormal();
    dock_.reset();
    frame_ = NULLHANDLE;
    client_ = NULLHANDLE;
}

void X11Hook::applyDock() {
    // The toolkit may have made a new X window for the frame meanwhile.
    const xcb_window_t window = WinQueryNativeWindowId(frame_);
    if (window == XCB_WINDOW_NONE) return;
    if (!dock_ || dock_->window() != window) dock_ = std::make_unique<DockWindow>(server_, window);
    if (options_.forceOnTop == 1) {
        // The bar hangs one row off the screen's edge; the rest is reserved,
        // in the device pixels the X server counts.
        const LONG reserve = options_.barHeight > 1 ? options_.barHeight - 1 : 0;
        const MonitorArea monitor = PrimaryMonitor();
        const auto deviceRows = std::uint32_t(std::lround(double(reserve) * monitor.scale));
        dock_->makeDock({options_.barAtTop == 1, deviceRows, monitor});
    } else {
        dock_->makeNormal();
    }
}

void X11Hook::applyPopupWatch() {
    if (options_.popupEnabled != 1) {
        buttons_.reset();
        return;
    }
    if (!buttons_) buttons_ = ButtonWatch::Open([this](int button, bool pressed) { onButton(button, pressed); });
}

void X11Hook::onButton(int x11Button, bool pressed) {
    const bool fire = pressed ? trigger_.press(x11Button) : trigger_.release(x11Button);
    if (fire && client_ != NULLHANDLE) {
        WinPostMsg(client_, WM_COMMAND, MPFROMSHORT(kPopupRequest), MPFROM2SHORT(CMDSRC_OTHER, 0));
    }
}

}  // namespace hook
