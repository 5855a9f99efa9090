#include "pm/qt/session_end_notices.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "pm/window.h"

namespace pm::qt {

SessionEndNotices::~SessionEndNotices() { stop(); }

void SessionEndNotices::routeTo(HWND client) {
    stop();
    if (client == NULLHANDLE) return;
    client_ = client;
    pipe_ = std::make_unique<SignalPipe>(std::vector<int>{SIGTERM, SIGHUP, SIGINT, SIGCHLD});
    if (pipe_->readFd() < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_->readFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { onSignals(); });
}

void SessionEndNotices::onSignals() {
    std::vector<int> caught = pipe_->takeCaught();
    if (std::erase(caught, SIGCHLD) > 0 && childEnded) childEnded();
    if (caught.empty()) return;
    // The close went out with an earlier signal and the bar still runs: a box
    // holds it (the save's error box, a dialog the user left open). Whoever
    // sends another signal means it; the save has been tried already.
    if (closePosted_) {
        std::fputs("pennant: ended by a further signal while closing\n", stderr);
        std::_Exit(128 + caught.back());
    }
    // However many signals came at once, one close saves and ends the loop.
    closePosted_ = true;
    WinPostMsg(client_, WM_CLOSE, 0, 0);
}

void SessionEndNotices::stop() {
    notifier_.reset();
    pipe_.reset();
    client_ = NULLHANDLE;
    closePosted_ = false;
}

}  // namespace pm::qt
