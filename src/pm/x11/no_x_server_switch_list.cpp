#include "pm/x11/no_x_server_switch_list.h"

#include "pm/x11/x11_switch_list.h"
#include "pm/xcb/no_x_server.h"

namespace pm::x11 {

std::vector<SWENTRY> NoXServerSwitchList::querySwitchList() {
    xcb::SayNoXServerOnce();
    return {};
}

HSWITCH NoXServerSwitchList::querySwitchHandle(HWND, PID) {
    xcb::SayNoXServerOnce();
    return 0;
}

ULONG NoXServerSwitchList::switchToProgram(HSWITCH) {
    xcb::SayNoXServerOnce();
    return kNoSuchTask;
}

bool NoXServerSwitchList::setWindowState(HWND, ULONG) {
    xcb::SayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::placeWindow(HWND, LONG, LONG, LONG, LONG, ULONG) {
    xcb::SayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::showWindow(HWND, bool) {
    xcb::SayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::closeWindow(HWND, PID) {
    xcb::SayNoXServerOnce();
    return false;
}

bool NoXServerSwitchList::focusChange(HWND) {
    xcb::SayNoXServerOnce();
    return false;
}

}  // namespace pm::x11
