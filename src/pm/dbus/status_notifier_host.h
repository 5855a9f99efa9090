// The bar as a StatusNotifierHost: it runs org.kde.StatusNotifierWatcher
// itself when no other program on the bus does (and lets another take the
// name over), registers with whichever watcher runs, and keeps one item per
// registered program for the tray's row. Every call it makes is
// asynchronous with a timeout.
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pm/dbus/status_notifier_item.h"
#include "pm/dbus/status_notifier_watcher.h"
#include "pm/tray/tray_icon_source.h"

namespace pm::dbus {

class StatusNotifierHost final : public tray::TrayIconSource {
    Q_OBJECT
  public:
    // An empty address is the session bus, reached only when started.
    explicit StatusNotifierHost(QString busAddress = {});
    ~StatusNotifierHost() override;

    void start() override;
    void stop() override;
    std::vector<tray::TrayIcon> icons() const override;
    void clicked(const QString& key, const tray::TrayClickEvent& event) override;

    // True while the watcher on the bus is the bar's own.
    bool runsWatcher() const { return runsWatcher_; }
    // True once a host (this one, usually) has registered with the bar's watcher.
    bool watcherHasHost() const { return runsWatcher_ && watcher_ && watcher_->isHostRegistered(); }
    StatusNotifierItem* item(const QString& key) const;

  private slots:
    void itemRegistered(const QString& address);
    void itemUnregistered(const QString& address);
    void nameLost(const QString& name);

  private:
    QString privateName() const;
    void claimWatcher();
    void followWatcher();
    void takeItemList(const QStringList& addresses);
    void requestName(const QString& name, uint flags, std::function<void(bool)> done);

    QString busAddress_;
    std::optional<QDBusConnection> bus_;
    std::unique_ptr<StatusNotifierWatcher> watcher_;
    std::unique_ptr<QDBusServiceWatcher> watcherOwner_;
    std::vector<std::unique_ptr<StatusNotifierItem>> items_;
    QString hostName_;
    bool started_ = false;
    bool runsWatcher_ = false;
};

}  // namespace pm::dbus
