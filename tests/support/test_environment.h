#pragma once

namespace pennant::test {

// Chooses the Qt platform and makes a private runtime folder; call before
// the QApplication exists.
void PrepareTestEnvironment(bool wantsX11);

// True when this test program runs on a real X server.
bool HaveX11();

// True under CI=true, where a service the tests need (X server, sound
// server, private bus) that did not start fails its tests instead of
// skipping them.
bool ServicesRequired();

}  // namespace pennant::test

// Skips the current test when a service it needs is not there, or fails it
// under CI=true.
#define PENNANT_REQUIRE_SERVICE(available, why)                                                       \
    do {                                                                                              \
        if (!(available)) {                                                                           \
            if (::pennant::test::ServicesRequired()) GTEST_FAIL() << (why) << " (required: CI=true)"; \
            GTEST_SKIP() << (why);                                                                    \
        }                                                                                             \
    } while (0)

#define PENNANT_REQUIRE_X11() PENNANT_REQUIRE_SERVICE(::pennant::test::HaveX11(), "needs an X server (DISPLAY)")
