#include "pm/qt/session_end_notices.h"

#include <csignal>

#include "pm/window.h"

namespace pm::qt {

SessionEndNotices::~SessionEndNotices() { stop(); }

void SessionEndNotices::routeTo(HWND client) {
    stop();
    if (client == NULLHANDLE) return;
    client_ = client;
    pipe_ = std::make_unique<SignalPipe>(std::vector<int>{SIGTERM, SIGHUP, SIGINT});
    if (pipe_->readFd() < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_->readFd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { onSignals(); });
}

void SessionEndNotices::onSignals() {
    // However many signals came, one close saves and ends the loop.
    if (!pipe_->takeCaught().empty()) WinPostMsg(client_, WM_CLOSE, 0, 0);
}

void SessionEndNotices::stop() {
    notifier_.reset();
    pipe_.reset();
    client_ = NULLHANDLE;
}

}  // namespace pm::qt
