// Turns asynchronous signals into bytes on a pipe that the event loop can
// watch: the handler only writes the signal number, which is all a signal
// handler may safely do.
#pragma once

#include <csignal>
#include <vector>

namespace pm {

class SignalPipe {
  public:
    // Catches the signals in `caught` from now on; the old dispositions come back when the
    // pipe is destroyed. One SignalPipe at a time.
    explicit SignalPipe(std::vector<int> caught);
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // The end to watch for reading; -1 when no pipe could be made.
    int readFd() const { return readFd_; }
    // The signals caught since the last call, in order (non-blocking).
    std::vector<int> takeCaught();

  private:
    std::vector<int> signals_;
    std::vector<struct sigaction> previous_;
    int readFd_ = -1;
    int writeFd_ = -1;
};

}  // namespace pm
