// The system tray: the icons of other programs (network, volume, chat...)
// at the bar's right end, left of the clock. The parts only switch it on and
// off; the protocols and the clicks on the icons stay behind the seam.
#pragma once

#include "pm/types.h"

namespace pm {

class TrayService {
  public:
    virtual ~TrayService() = default;
    // Puts the tray into the bar's frame and starts listening for icons.
    virtual void show(HWND barFrame) = 0;
    // Lets go of every icon (their programs keep running) and takes the tray away.
    virtual void hide() = 0;
};

}  // namespace pm

// Shows the tray in the bar or takes it away. Without a tray wired, nothing.
void WinShowTray(HWND barFrame, bool shown);
