/*
 * Hangs a named child object on the window as an event filter that repeats the alert on
 * deactivation or show, and deletes it to withdraw the request.
 */
#include "pm/qt/window_attention.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace pm::qt {

namespace {

class AttentionKeeper : public QObject {
  public:
    explicit AttentionKeeper(QWidget* window) : QObject(window), window_(window) { setObjectName(kName); }
    static constexpr const char* kName = "pmAttentionKeeper";

    void alert() {
        // An active window is skipped and alerted once it loses the activation. Before the native
        // window exists windowHandle() is null, and the Show event makes up for it.
        if (window_ && window_->windowHandle() && !window_->isActiveWindow()) window_->windowHandle()->alert(0);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Show)) alert();
        return false;
    }

  private:
    QPointer<QWidget> window_;
};

// Found by its name: a class without a meta-object of its own cannot be
// looked up by its type.
AttentionKeeper* KeeperOf(QWidget* window) {
    return static_cast<AttentionKeeper*>(
        window->findChild<QObject*>(QLatin1String(AttentionKeeper::kName), Qt::FindDirectChildrenOnly));
}

}  // namespace

void AskForAttention(QWidget* window, bool ask) {
    AttentionKeeper* keeper = KeeperOf(window);
    if (!ask) {
        if (keeper) {
            window->removeEventFilter(keeper);
            delete keeper;
        }
        return;
    }
    // Asking again finds the existing keeper, so a window gets one filter and just another alert.
    if (!keeper) {
        keeper = new AttentionKeeper(window);
        window->installEventFilter(keeper);
    }
    keeper->alert();
}

}  // namespace pm::qt
