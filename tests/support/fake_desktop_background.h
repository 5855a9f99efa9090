// Records every DESKTOP record the program hands to the desktop. A picture
// is pending, as the real backend's are, until the test finishes it with
// the set outcome; NoDesktop answers at once.
#pragma once

#include <vector>

#include "pm/desktop_background.h"

namespace pennant::test {

class FakeDesktopBackground : public pm::DesktopBackgroundService {
  public:
    pm::BackgroundOutcome setDesktopBackground(const DESKTOP& desktop, pm::BackgroundShown shown) override {
        records.push_back(desktop);
        if (desktop.fl & SDT_DESTROY) return pm::BackgroundOutcome::Done;
        if (outcome == pm::BackgroundOutcome::NoDesktop) return outcome;
        // A later picture gives up the one before.
        pending = std::move(shown);
        return pm::BackgroundOutcome::Pending;
    }

    // The picture being read is done, with `outcome`.
    void finish() {
        pm::BackgroundShown shown = std::move(pending);
        pending = nullptr;
        if (shown) shown(outcome);
    }

    std::vector<DESKTOP> records;
    pm::BackgroundOutcome outcome = pm::BackgroundOutcome::Done;
    pm::BackgroundShown pending;
};

}  // namespace pennant::test
