// Message boxes and alarms.
#pragma once

#include <string>

#include "pm/types.h"

namespace pm {

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    // Shows a modal box and returns the MBID_* of the button pressed.
    virtual ULONG messageBox(HWND parent, HWND owner, const std::string& text, const std::string& title, USHORT helpId,
                             ULONG style) = 0;
    virtual void alarm(HWND desktop, ULONG type) = 0;
};

}  // namespace pm

// An empty title shows a box without a title.
ULONG WinMessageBox(HWND parent, HWND owner, const std::string& text, const std::string& title, USHORT helpId,
                    ULONG style);
BOOL WinAlarm(HWND desktop, ULONG type);
