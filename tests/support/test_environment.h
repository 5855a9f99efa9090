#pragma once

namespace pennant::test {

// Chooses the Qt platform and makes a private runtime folder; call before
// the QApplication exists.
void PrepareTestEnvironment(bool wantsX11);

// True when this test program runs on a real X server.
bool HaveX11();

}  // namespace pennant::test

// Skips the current test when no X server is there.
#define PENNANT_REQUIRE_X11()                                                      \
    do {                                                                           \
        if (!::pennant::test::HaveX11()) GTEST_SKIP() << "needs an X server (DISPLAY)"; \
    } while (0)
