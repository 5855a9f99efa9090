/*
 * Answers each switch list call without reaching for a window: the method has the display give its
 * message, then returns its own failure value. The arguments are ignored, so the outcome is the
 * same for any handle. No method records that the message was asked for, and display_ is a
 * reference, so the display must outlive this object.
 */
#include "pm/x11/no_x_server_switch_list.h"

#include "pm/x11/x11_switch_list.h"

namespace pm::x11 {

std::vector<SWENTRY> NoXServerSwitchList::querySwitchList() {
    display_.sayNoXServerOnce();
    return {};
}

HSWITCH NoXServerSwitchList::querySwitchHandle(HWND, PID) {
    display_.sayNoXServerOnce();
    return 0;
}

ULONG NoXServerSwitchList::switchToProgram(HSWITCH) {
    display_.sayNoXServerOnce();
    return kNoSuchTask;
}

bool NoXServerSwitchList::setWindowState(HWND, ULONG) {
    display_.sayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::placeWindow(HWND, LONG, LONG, LONG, LONG, ULONG) {
    display_.sayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::showWindow(HWND, bool) {
    display_.sayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::closeWindow(HWND, PID) {
    display_.sayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::focusChange(HWND) {
    display_.sayNoXServerOnce();
    return false;
}

}  // namespace pm::x11
