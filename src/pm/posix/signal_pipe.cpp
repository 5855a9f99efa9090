/*
 * Turns signals into bytes in a pipe, so the program can deal with them outside the handler. The
 * handler writes each signal's number, and takeCaught drains the pipe.
 */
#include "pm/posix/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pm {

namespace {

// A handler receives no object, so it finds the pipe here; only one SignalPipe may exist at a
// time.
volatile sig_atomic_t g_writeFd = -1;

void OnSignal(int signal) {
    // The write may change errno under the code that was interrupted.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (g_writeFd >= 0) {
        // A full pipe drops the byte; enough of them are already waiting.
        [[maybe_unused]] const ssize_t written = write(g_writeFd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

SignalPipe::SignalPipe(std::vector<int> caught) : signals_(std::move(caught)) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readFd_ = fds[0];
    writeFd_ = fds[1];
    g_writeFd = writeFd_;

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Stays empty when the pipe could not be made, so the destructor then restores no handlers.
    previous_.resize(signals_.size());
    for (std::size_t i = 0; i < signals_.size(); ++i) sigaction(signals_[i], &action, &previous_[i]);
}

SignalPipe::~SignalPipe() {
    // Handlers go back before the pipe closes, or a late signal could write to a closed or reused
    // descriptor.
    for (std::size_t i = 0; i < previous_.size(); ++i) sigaction(signals_[i], &previous_[i], nullptr);
    g_writeFd = -1;
    if (readFd_ >= 0) close(readFd_);
    if (writeFd_ >= 0) close(writeFd_);
}

std::vector<int> SignalPipe::takeCaught() {
    std::vector<int> caught;
    unsigned char bytes[64];
    // The read end does not block, so an empty pipe ends the loop at once.
    ssize_t count;
    while ((count = read(readFd_, bytes, sizeof bytes)) > 0) caught.insert(caught.end(), bytes, bytes + count);
    return caught;
}

}  // namespace pm
