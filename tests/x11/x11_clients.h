// Real X clients for the tests, each in a process group of its own that is
// ended when the test is over: xterms, and a small helper client (this test
// program started again, see close_helper.cpp) that never closes on request
// and either answers _NET_WM_PING or does not.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace pennant::test {

class XProbe;

class XClient {
  public:
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    pid_t pid() const { return pid_; }
    xcb_window_t window() const { return window_; }
    const std::string& title() const { return title_; }
    // True when the process has ended (reaped here); its signal, if any.
    bool ended();
    int endSignal() const { return endSignal_; }
    // Waits, with Qt's events flowing, for the process to end.
    bool waitEnded(std::chrono::milliseconds timeout);

  protected:
    XClient(XProbe& probe, const std::string& title, const std::vector<std::string>& argv,
            const std::vector<std::string>& extraEnvironment);

  private:
    pid_t pid_ = -1;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    std::string title_;
    bool reaped_ = false;
    int endSignal_ = 0;
};

class Xterm : public XClient {
  public:
    Xterm(XProbe& probe, const std::string& title);
};

enum class PingAnswer { Answers, Ignores };

class StubbornClient : public XClient {
  public:
    StubbornClient(XProbe& probe, const std::string& title, PingAnswer answer);
};

// A title no other test on the display uses.
std::string UniqueTitle(const std::string& stem);

}  // namespace pennant::test
