#include "pm/qt/session_end_notices.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <csignal>

#include "pm/window.h"

namespace pm::qt {

SessionEndNotices::~SessionEndNotices() { stop(); }

void SessionEndNotices::routeTo(HWND client) {
    stop();
    if (client == NULLHANDLE) return;
    client_ = client;

    pipe_ = std::make_unique<SignalPipe>(std::vector<int>{SIGTERM, SIGHUP, SIGINT});
    if (pipe_->readFd() >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(pipe_->readFd(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { onSignals(); });
    }
#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        saveRequest_ = QObject::connect(app, &QGuiApplication::commitDataRequest,
                                        [this](QSessionManager&) { WinSendMsg(client_, WM_SAVEAPPLICATION, 0, 0); });
    }
#endif
}

void SessionEndNotices::onSignals() {
    // However many signals came, one close saves and ends the loop.
    if (!pipe_->takeCaught().empty()) WinPostMsg(client_, WM_CLOSE, 0, 0);
}

void SessionEndNotices::stop() {
    QObject::disconnect(saveRequest_);
    notifier_.reset();
    pipe_.reset();
    client_ = NULLHANDLE;
}

}  // namespace pm::qt
