// Message boxes as QMessageBox, and the alarm as the X11 bell.
#pragma once

#include <functional>

#include "pm/message_box.h"

namespace pm::qt {

// Each button of a box carries the MBID_* it answers, under this property.
inline constexpr const char* kAnswerProperty = "pmAnswer";

class QtMessageBox final : public pm::MessageBoxService {
  public:
    ULONG messageBox(HWND parent, HWND owner, const std::string& text, const std::string& title, USHORT helpId,
                     ULONG style) override;
    void alarm(HWND desktop, ULONG type) override;

    // While it says yes, boxes are not shown and answer as Esc would.
    std::function<bool()> quitting;
    // Set when no one can see a box (the bar runs without a display, or lost
    // it): each says its title and text on stderr and takes its default
    // answer at once. So it is on a platform that shows nothing (offscreen,
    // however chosen) unless `shownOffscreen` asks for real boxes there, as
    // tests that drive them do.
    bool unseen = false;
    bool shownOffscreen = false;
};

}  // namespace pm::qt
