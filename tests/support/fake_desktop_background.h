// Records every DESKTOP record the program hands to the desktop, and answers
// with a set outcome.
#pragma once

#include <vector>

#include "pm/desktop_background.h"

namespace pennant::test {

class FakeDesktopBackground : public pm::DesktopBackgroundService {
  public:
    pm::BackgroundOutcome setDesktopBackground(const DESKTOP& desktop) override {
        records.push_back(desktop);
        return outcome;
    }

    std::vector<DESKTOP> records;
    pm::BackgroundOutcome outcome = pm::BackgroundOutcome::Done;
};

}  // namespace pennant::test
