// The switch list where there is no X server: it is empty and every task
// action fails, with the reason said once.
#pragma once

#include "pm/switch_list.h"
#include "pm/xcb/qt_display.h"

namespace pm::x11 {

class NoXServerSwitchList final : public pm::SwitchListService {
  public:
    explicit NoXServerSwitchList(xcb::QtDisplay& display) : display_(display) {}
    std::vector<SWENTRY> querySwitchList() override;
    HSWITCH querySwitchHandle(HWND hwnd, PID pid) override;
    ULONG switchToProgram(HSWITCH hswitch) override;
    bool setWindowState(HWND hwnd, ULONG fl) override;
    bool placeWindow(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) override;
    bool showWindow(HWND hwnd, bool show) override;
    bool closeWindow(HWND hwnd, PID pid) override;
    bool focusChange(HWND hwnd) override;

  private:
    xcb::QtDisplay& display_;
};

}  // namespace pm::x11
