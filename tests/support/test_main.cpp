// Shared main of every test program: a QApplication on the offscreen platform
// unless the program needs X11 and a display is there, and a private
// XDG_RUNTIME_DIR so that nothing touches the user's session.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/test_environment.h"

int main(int argc, char** argv) {
#ifdef PENNANT_TEST_WANTS_X11
    pennant::test::PrepareTestEnvironment(true);
#else
    pennant::test::PrepareTestEnvironment(false);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
