// A tray program of the tray tests as a child process in a group of its own,
// on a given session bus: what it prints is read line by line while Qt's
// events flow, and commands go to its standard input. Ended with the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace pennant::test {

class TrayClientProcess {
  public:
    TrayClientProcess(const std::vector<std::string>& argv, const std::string& busAddress);
    ~TrayClientProcess();
    TrayClientProcess(const TrayClientProcess&) = delete;
    TrayClientProcess& operator=(const TrayClientProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }
    // Waits until the program has printed `line` (since the last wait that found one).
    bool waitForLine(const std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    void send(const std::string& command);
    void signal(int number);
    bool waitEnded(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Every line it has printed so far.
    const std::vector<std::string>& lines() {
        readOutput();
        return lines_;
    }

  private:
    void readOutput();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    bool reaped_ = false;
    std::string partial_;
    std::vector<std::string> lines_;
    std::size_t seen_ = 0;
};

// The programs in tests/x11/tray_clients.
std::string QtTrayClientPath();
std::string AyatanaTrayClientPath();

}  // namespace pennant::test
