// The running bar's side of `pennant --popup`: it owns the bar's name on the
// session bus while it runs and posts each call to its client as
// WM_BARREQUEST. The call is answered at once; the menu opens after.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <memory>
#include <optional>

#include "pm/bar_requests.h"

namespace pm::dbus {

class BarRequestListener final : public QObject, public pm::BarRequestService, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pennant.Pennant")

  public:
    // The session bus; without one (none named and none at the runtime
    // folder's `bus`) requests are not taken, and no bus is started for them.
    BarRequestListener() = default;
    explicit BarRequestListener(QDBusConnection bus) : bus_(std::move(bus)) {}
    ~BarRequestListener() override;

    void routeTo(HWND client) override;

  public slots:
    Q_SCRIPTABLE void Popup();
    Q_SCRIPTABLE void OpenMenu(int number);
    Q_SCRIPTABLE void OpenScheduler();

  private:
    void post(pm::BarRequest request, int number);
    void stop();

    std::optional<QDBusConnection> bus_;
    HWND client_ = NULLHANDLE;
    bool listening_ = false;
};

}  // namespace pm::dbus
