// Screen metrics from the primary screen; SV_CYMENU is the height of a menu
// bar in the default font.
#pragma once

#include "pm/system_values.h"

namespace pm::qt {

class QtSystemValues final : public pm::SystemValueService {
  public:
    LONG querySysValue(LONG id) override;

  private:
    LONG menuHeight_ = 0;
};

}  // namespace pm::qt
