// Screen metrics from the primary screen (RandR's primary output, else the
// first); SV_CYMENU is the height of a menu bar in the default font.
// Changes of the screens are posted as WM_SYSVALUECHANGED.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "pm/system_values.h"

class QScreen;

namespace pm::qt {

class QtSystemValues final : public pm::SystemValueService {
  public:
    LONG querySysValue(LONG id) override;
    void routeChanges(HWND window) override;

  private:
    void watchScreen(QScreen* screen);
    void changed();

    LONG menuHeight_ = 0;
    HWND window_ = NULLHANDLE;
    std::unique_ptr<QObject> watching_;  // owns the connections while routed
    std::unique_ptr<QTimer> settle_;
};

}  // namespace pm::qt
