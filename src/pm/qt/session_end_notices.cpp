#include "pm/qt/session_end_notices.h"

#include <QCoreApplication>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "pm/window.h"
#include "pm/xcb/connection.h"

namespace pm::qt {

namespace {

SessionEndNotices* routed = nullptr;
QtMessageHandler previousHandler = nullptr;

}  // namespace

SessionEndNotices::~SessionEndNotices() { stop(); }

// Qt meets a broken X connection at the start of its next event dispatch,
// says so and calls exit(): its message is the bar's last chance to save.
void SessionEndNotices::OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (previousHandler) {
        previousHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    const bool onBarThread = QCoreApplication::instance() && QThread::currentThread() == qApp->thread();
    if (routed && onBarThread && pm::xcb::QtConnectionBroken()) routed->closeForLostDisplay();
}

void SessionEndNotices::closeForLostDisplay() {
    routed = nullptr;
    if (displayLost) displayLost();
    std::fputs("pennant: the X display has gone; saving as at a close\n", stderr);
    // A signal now ends the bar at once, as during any close.
    closePosted_ = true;
    WinSendMsg(client_, WM_CLOSE, 0, 0);
    std::fflush(nullptr);
    // Nothing of the toolkit is safe to run without its display.
    std::_Exit(1);
}

void SessionEndNotices::routeTo(HWND client) {
    stop();
    if (client == NULLHANDLE) return;
    client_ = client;
    routed = this;
    previousHandler = qInstallMessageHandler(OnQtMessage);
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
    if (routed == this) {
        routed = nullptr;
        qInstallMessageHandler(previousHandler);
    }
    notifier_.reset();
    pipe_.reset();
    client_ = NULLHANDLE;
    closePosted_ = false;
}

}  // namespace pm::qt
