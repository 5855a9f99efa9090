// The session's end on Qt: SIGTERM, SIGHUP and SIGINT, caught through a
// signal pipe watched by the event loop, are posted to the bar's client as
// WM_CLOSE. A signal after that close, while the bar still runs, ends it at
// once. The same pipe carries SIGCHLD, so that started programs are reaped
// as they end. A lost X display is a session's end too: Qt ends the program
// from inside its event dispatch, so the close is sent there and then, and
// the program ends once it has saved.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

#include "pm/posix/signal_pipe.h"
#include "pm/session_end.h"

namespace pm::qt {

class SessionEndNotices : public SessionEndService {
  public:
    SessionEndNotices() = default;
    ~SessionEndNotices() override;
    SessionEndNotices(const SessionEndNotices&) = delete;
    SessionEndNotices& operator=(const SessionEndNotices&) = delete;

    void routeTo(HWND client) override;

    // Called on the bar's thread when a child process has ended.
    std::function<void()> childEnded;
    // Called when the display has gone, before the close is sent.
    std::function<void()> displayLost;

  private:
    void stop();
    void onSignals();
    static void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
    [[noreturn]] void closeForLostDisplay();

    HWND client_ = NULLHANDLE;
    bool closePosted_ = false;
    std::unique_ptr<SignalPipe> pipe_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace pm::qt
