/*
 * Tracks which buttons are down, by PM number, and tells from press or release when the chosen
 * action is complete.
 */
#include "hook/popup_trigger.h"

namespace hook {

int PmButtonFromX11(int x11Button) {
    switch (x11Button) {
        case 1:
            return 1;
        case 3:
            return 2;
        case 2:
            return 3;
        default:
            return 0;
    }
}

void PopupTrigger::setTrigger(ULONG trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    chordFired_ = false;
    clickArmed_ = false;
}

bool PopupTrigger::press(int x11Button) {
    const int button = PmButtonFromX11(x11Button);
    if (!button) return false;
    const bool othersDown = down_.any();
    down_.set(button);
    // Set anew by each press of buttons 1 to 3: pressing 3 and then 1 disarms the click.
    clickArmed_ = button == 3 && !othersDown;
    if (trigger_ != WM_CHORD || chordFired_ || !down_.test(1) || !down_.test(2)) return false;
    chordFired_ = true;
    return true;
}

bool PopupTrigger::release(int x11Button) {
    const int button = PmButtonFromX11(x11Button);
    if (!button) return false;
    down_.reset(button);
    // One of the pair must go up before the chord can fire again; with the left held, two right
    // presses fire twice.
    if (button == 1 || button == 2) chordFired_ = false;
    const bool clicked = button == 3 && clickArmed_;
    clickArmed_ = false;
    return trigger_ == WM_BUTTON3CLICK && clicked;
}

}  // namespace hook
