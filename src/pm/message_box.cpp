/*
 * Forwards message boxes and alarms to one service, looked up on each call.
 */
#include "pm/message_box.h"

#include "pm/services.h"

namespace {
pm::MessageBoxService& boxes() { return pm::require(pm::services().messageBox, "message box"); }
}  // namespace

ULONG WinMessageBox(HWND parent, HWND owner, const std::string& text, const std::string& title, USHORT helpId,
                    ULONG style) {
    return boxes().messageBox(parent, owner, text, title, helpId, style);
}

BOOL WinAlarm(HWND desktop, ULONG type) {
    boxes().alarm(desktop, type);
    // The service's alarm reports no result, so this is 1 whenever the call returns.
    return 1;
}
