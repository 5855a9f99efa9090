#include "hook/x11_hook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "hook/button_watch.h"
#include "hook/dock_window.h"
#include "hook/primary_monitor.h"
#include "hook/window_manager_watch.h"
#include "pm/window.h"

namespace hook {
namespace {

using namespace std::chrono_literals;

// How long a window manager may take to answer the bar's map before the bar
// looks again: one that was starting may have dropped it.
constexpr auto kHandoverWait = 1s;

// Qt has mapped the window (the manager may not have got to it yet): where
// Qt put it, in device pixels. Qt keeps a screen's top left corner in device
// pixels and scales the windows on it from there.
DockWindow::Shown ShownByQt(xcb_window_t window) {
    for (QWindow* w : QGuiApplication::allWindows()) {
        if (!w->handle() || xcb_window_t(w->winId()) != window) continue;
        if (!w->isVisible()) return std::nullopt;
        const QRect g = w->geometry();
        const QPoint corner = w->screen() ? w->screen()->geometry().topLeft() : QPoint();
        const double scale = w->devicePixelRatio();
        const auto device = [scale](int length) { return std::lround(length * scale); };
        return WindowPlace{std::int16_t(corner.x() + device(g.x() - corner.x())),
                           std::int16_t(corner.y() + device(g.y() - corner.y())), std::uint16_t(device(g.width())),
                           std::uint16_t(device(g.height()))};
    }
    return std::nullopt;
}

}  // namespace

X11Hook::X11Hook(pm::xcb::XServer& server) : server_(server), lookAgain_(std::make_unique<QTimer>()) {
    lookAgain_->setSingleShot(true);
    lookAgain_->setInterval(kHandoverWait);
    QObject::connect(lookAgain_.get(), &QTimer::timeout, [this] { onBarWindowChanged(); });
}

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
    managers_ = WindowManagerWatch::Open([this] { onWindowManagerChanged(); });
    if (!haveOptions_) return;
    applyDock();
    applyPopupWatch();
}

void X11Hook::stop() {
    lookAgain_->stop();
    managers_.reset();
    buttons_.reset();
    if (dock_) dock_->makeNormal(ShownByQt(dock_->window()));
    dock_.reset();
    frame_ = NULLHANDLE;
    client_ = NULLHANDLE;
}

void X11Hook::applyDock() {
    // The toolkit may have made a new X window for the frame meanwhile.
    const xcb_window_t window = WinQueryNativeWindowId(frame_);
    if (window == XCB_WINDOW_NONE) return;
    if (!dock_ || dock_->window() != window) {
        dock_ = std::make_unique<DockWindow>(server_, window);
        if (managers_) managers_->watchWindow(window, [this] { onBarWindowChanged(); });
    }
    const DockWindow::Shown shown = ShownByQt(window);
    if (options_.forceOnTop == 1) {
        // The bar hangs one row off the screen's edge; the rest is reserved,
        // in the device pixels the X server counts.
        const LONG reserve = options_.barHeight > 1 ? options_.barHeight - 1 : 0;
        const MonitorArea monitor = PrimaryMonitor();
        const auto deviceRows = std::uint32_t(std::lround(double(reserve) * monitor.scale));
        dock_->makeDock({options_.barAtTop == 1, deviceRows, monitor}, shown);
    } else {
        dock_->makeNormal(shown);
    }
    if (shown) lookAgain_->start();
}

// The new manager took over the bar with whatever it found, and requests
// sent while none ran went nowhere.
void X11Hook::onWindowManagerChanged() {
    if (frame_ == NULLHANDLE || !haveOptions_) return;
    handover_ = true;
    lookAgain_->start();
    onBarWindowChanged();
}

void X11Hook::onBarWindowChanged() {
    if (!dock_ || !ShownByQt(dock_->window())) return;
    if (handover_ && dock_->heldByManager()) {
        handover_ = false;
        applyDock();
        return;
    }
    dock_->mapIfLetGo();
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
