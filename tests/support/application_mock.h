// A D-Bus activatable application for tests: python3-dbusmock serving
// org.freedesktop.Application under the application's id on a private bus,
// which this process takes as its session bus. The mock records its calls.
#pragma once

#include <string>
#include <vector>

#include "support/private_bus.h"

namespace pennant::test {

class ApplicationMock {
  public:
    // `appId` is the entry's id without ".desktop" ("org.example.Viewer").
    explicit ApplicationMock(const std::string& appId);
    ~ApplicationMock();

    // Empty when the mock runs; otherwise why it does not.
    const std::string& unavailable() const { return bus_.unavailable(); }

    // The arguments of each call of `method` ("Activate", "Open"), waiting
    // a few seconds for the first.
    std::vector<std::string> waitForCalls(const std::string& method) const;

  private:
    PrivateBus bus_;
    std::string log_;
};

}  // namespace pennant::test
