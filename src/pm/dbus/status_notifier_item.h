// One StatusNotifierItem as the tray sees it: its properties fetched
// asynchronously with a timeout (again after each New* signal, one fetch at
// a time), made into an icon and a tool tip, and the clicks on it sent back
// as Activate, SecondaryActivate, Scroll or its menu.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include "pm/dbus/dbus_menu.h"
#include "pm/tray/tray_icon_source.h"

namespace pm::dbus {

class StatusNotifierItem : public QObject {
    Q_OBJECT
  public:
    // `address` is "service/path", as the watcher lists it.
    StatusNotifierItem(QDBusConnection bus, const QString& address, quint64 order, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    const QString& address() const { return address_; }
    const QString& service() const { return service_; }
    // Shown once its properties came and unless it is Passive.
    bool shown() const;
    tray::TrayIcon icon() const;
    void click(const tray::TrayClickEvent& event);
    DBusMenu* menu() const { return menu_; }

  signals:
    void changed();

  private slots:
    void fetch();

  private:
    void take(const QVariantMap& properties);
    void call(const QString& method, const QVariantList& arguments, bool menuOnFailure = false);
    void showMenu(QPoint screenPos);

    QDBusConnection bus_;
    QString address_;
    QString service_;
    QString path_;
    quint64 order_;
    bool fetching_ = false;
    bool fetchAgain_ = false;
    bool known_ = false;
    QString status_;
    QIcon picture_;
    QIcon attention_;
    QString toolTip_;
    bool itemIsMenu_ = false;
    DBusMenu* menu_ = nullptr;
};

}  // namespace pm::dbus
