// Recognises the mouse action that raises the bar's pop-up menu, from the
// presses and releases of the pointer's buttons anywhere on the screen.
// The actions are PM's, whose buttons are numbered by place: button 1 is the
// left one, 2 the right one and 3 the middle one; X11 numbers the right
// button 3 and the middle one 2.
//   WM_CHORD (0x0410): buttons 1 and 2 (left and right) down together; it
//     fires once, when the second of them goes down.
//   WM_BUTTON3CLICK (0x0419): button 3 (middle) pressed and released with no
//     other button pressed meanwhile; it fires on the release.
#pragma once

#include <bitset>

#include "pm/types.h"

namespace hook {

// PM's number (1..3) for an X11 button, 0 for the others (wheel, extra).
int PmButtonFromX11(int x11Button);

class PopupTrigger {
  public:
    explicit PopupTrigger(ULONG trigger = WM_CHORD) : trigger_(trigger) {}
    void setTrigger(ULONG trigger);

    // Each returns true when this change completes the trigger. Buttons are
    // X11's (after the pointer's button mapping).
    bool press(int x11Button);
    bool release(int x11Button);

  private:
    ULONG trigger_;
    std::bitset<4> down_;  // by PM number
    bool chordFired_ = false;
    bool clickArmed_ = false;
};

}  // namespace hook
