/*
 * Sends each posted message to itself as a custom Qt event, which event() unpacks and hands to
 * deliver_, except for WM_QUIT, which ends the innermost run().
 */
#include "pm/qt/message_pump.h"

#include <QCoreApplication>
#include <QEvent>

namespace pm::qt {

namespace {

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

struct PostedMessage : QEvent {
    PostedMessage(HWND h, ULONG m, MPARAM p1, MPARAM p2) : QEvent(kPostedMessage), hwnd(h), msg(m), mp1(p1), mp2(p2) {}
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
};

}  // namespace

MessagePump::MessagePump(Deliver deliver) : deliver_(std::move(deliver)) {}

void MessagePump::post(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Qt's queue owns the event and deletes it after delivery.
    QCoreApplication::postEvent(this, new PostedMessage(hwnd, msg, mp1, mp2));
}

void MessagePump::run() {
    // The quit came while no loop was running; it is used up here, so a later run() does start a
    // loop.
    if (quitPending_) {
        quitPending_ = false;
        return;
    }
    QEventLoop loop;
    // run() may nest, so the outer loop is put back for the next WM_QUIT to end.
    QEventLoop* outer = loop_;
    loop_ = &loop;
    loop.exec();
    loop_ = outer;
    quitting_ = false;
}

bool MessagePump::event(QEvent* event) {
    if (event->type() != kPostedMessage) return QObject::event(event);
    const auto* message = static_cast<PostedMessage*>(event);
    if (message->msg == WM_QUIT) {
        if (loop_) {
            quitting_ = true;
            loop_->exit();
            if (onQuit) onQuit();
        } else {
            quitPending_ = true;
        }
    } else {
        deliver_(message->hwnd, message->msg, message->mp1, message->mp2);
    }
    return true;
}

}  // namespace pm::qt
