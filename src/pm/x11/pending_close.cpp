#include "pm/x11/pending_close.h"

#include "pm/x11/process_check.h"
#include "pm/x11/x11_switch_list.h"

namespace pm::x11 {

PendingClose::PendingClose(xcb::XServer& server, std::unique_ptr<CloseWatch> watch, WindowFacts facts, PID pid,
                           const CloseTimes& times, std::function<void(bool gone)> finished)
    : server_(server),
      watch_(std::move(watch)),
      facts_(std::move(facts)),
      pid_(pid),
      closeTime_(times.close),
      pingTime_(times.ping),
      finished_(std::move(finished)) {
    watch_->whenGone(closeTime_, [this](bool gone) { afterRequest(gone); });
}

// Still there: the process is ended only when the application is not
// answering at all. One asking "save changes?" answers and stays; one that
// cannot be asked is left alone too.
void PendingClose::afterRequest(bool gone) {
    if (gone || !facts_.speaks(server_.ewmh._NET_WM_PING)) return finished_(gone);
    watch_->ping(pingTime_, [this](CloseWatch::Ping answer) { afterPing(answer); });
}

void PendingClose::afterPing(CloseWatch::Ping answer) {
    if (answer != CloseWatch::Ping::Unanswered) return finished_(answer == CloseWatch::Ping::Gone);
    const WindowFacts now = ReadWindowFacts(server_, facts_.window);
    if (!now.exists) return finished_(true);
    if (pid_ <= 0 || now.pid != std::uint32_t(pid_) || !MayEndProcess(now.pid, now.clientMachine) ||
        !EndProcess(now.pid))
        return finished_(false);
    watch_->whenGone(closeTime_, [this](bool gone) { finished_(gone); });
}

}  // namespace pm::x11
