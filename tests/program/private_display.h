// An X server of the test's own (Xvfb) and, when asked, openbox on it: a
// test may start the window manager before or after the bar, replace it or
// kill the server under the bar without touching the shared display.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pennant::test {

class PrivateDisplay {
  public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Empty while the server runs; otherwise why it does not.
    const std::string& unavailable() const { return unavailable_; }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

    // openbox on this server (with --replace when one runs already);
    // returns at once, without waiting for it to manage the screen.
    void startWindowManager();
    // The window manager started last ends (SIGTERM), as at a logout.
    void stopWindowManager();
    // The server dies as in a crash (SIGKILL).
    void killServer();

  private:
    pid_t spawn(const std::vector<std::string>& argv, int displayFd);

    std::string name_;
    std::string unavailable_;
    pid_t server_ = -1;
    std::vector<pid_t> managers_;
};

}  // namespace pennant::test
