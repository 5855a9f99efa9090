// The platform's font and colour choosers, as Qt offers them: the bar's own
// way to pick its menu's font and colours, in place of the desktop palettes
// the program was made for. What a choice is for is the caller's.
#pragma once

#include "pm/choosers.h"
#include "pm/qt/qt_window_service.h"

namespace pm::qt {

class QtChoosers final : public pm::ChooserService {
  public:
    explicit QtChoosers(QtWindowService& windows) : windows_(windows) {}

    std::optional<std::string> chooseFont(HWND owner, HWND window, const std::string& font) override;
    std::optional<std::int32_t> chooseColor(HWND owner, const std::string& title, std::int32_t rgb) override;
    bool showsColor(ULONG id) override;

  private:
    QtWindowService& windows_;
};

}  // namespace pm::qt
