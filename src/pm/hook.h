// The hook library: keeps the bar on top and reserves its room while asked
// to, and posts the pop-up request (WM_COMMAND 9999) on the chosen mouse
// action.
#pragma once

#include "pm/types.h"

namespace pm {

struct HookOptions {
    LONG barAtTop = 1;
    LONG barHeight = 0;
    LONG forceOnTop = 1;
    LONG popupEnabled = 1;
    LONG popupTrigger = WM_CHORD;

    friend bool operator==(const HookOptions&, const HookOptions&) = default;
};

class HookService {
  public:
    virtual ~HookService() = default;
    virtual void setOptions(const HookOptions& options) = 0;
    virtual void start(HWND barFrame) = 0;
    virtual void stop() = 0;
};

}  // namespace pm

void HookSetOptions(LONG barAtTop, LONG barHeight, LONG forceOnTop, LONG popupEnabled, LONG popupTrigger);
void HookStart(HWND barFrame);
void HookStop();
