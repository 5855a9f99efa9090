/*
 * Fills one pm::Services table with the Qt backends and then with the address of each double, and
 * keeps it installed through a ScopedServices. Changing the table means taking the old
 * installation down first, then editing, then installing again.
 */
#include "support/offscreen_platform.h"

namespace pennant::test {

OffscreenPlatform::OffscreenPlatform() {
    qt = pm::qt::InstallQtBackends(wired_);
    // These assignments come after InstallQtBackends, so a double wins wherever both supply the
    // same service.
    wired_.messageBox = &boxes;
    wired_.hook = &hook;
    wired_.sessions = &sessions;
    wired_.objects = &objects;
    wired_.switchList = &switchList;
    wired_.fileDialog = &fileDialog;
    wired_.localTime = &localTime;
    wired_.minuteTimer = &minuteTimer;
    wired_.sound = &sound;
    wired_.desktopBackground = &background;
    wired_.files = &programFiles;
    installed_.emplace(wired_);
}

// The services go before the Qt backends they point at.
OffscreenPlatform::~OffscreenPlatform() {
    installed_.reset();
    qt.reset();
}

void OffscreenPlatform::rewire(const std::function<void(pm::Services&)>& change) {
    installed_.reset();
    change(wired_);
    installed_.emplace(wired_);
}

void OffscreenPlatform::useRealMessageBoxes() {
    qt->messageBox.shownOffscreen = true;
    rewire([this](pm::Services& services) { services.messageBox = &qt->messageBox; });
}

void OffscreenPlatform::useRealClock() {
    rewire([](pm::Services& services) { services.localTime = nullptr; });
}

}  // namespace pennant::test
