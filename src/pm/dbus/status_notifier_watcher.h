// org.kde.StatusNotifierWatcher, run by the bar when no other program on
// the session bus does: it keeps the list of registered items (dropping an
// item whose program leaves the bus) and tells hosts when it changes.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>

namespace pm::dbus {

inline constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";
inline constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
inline constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";

class StatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

  public:
    explicit StatusNotifierWatcher(QDBusConnection bus);
    ~StatusNotifierWatcher() override;
    // Forgets every item, as when another watcher took over.
    void clear();

    QStringList registeredItems() const { return items_; }
    bool isHostRegistered() const { return !hosts_.isEmpty(); }
    int protocolVersion() const { return 0; }

  public slots:
    void RegisterStatusNotifierItem(const QString& serviceOrPath);
    void RegisterStatusNotifierHost(const QString& service);

  signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

  private:
    void serviceGone(const QString& service);

    QDBusConnection bus_;
    QDBusServiceWatcher owners_;
    QStringList items_;  // "service/path", in the order they came
    QStringList hosts_;
};

// "service/path" of an item: a bare path belongs to the caller, a bare
// name serves /StatusNotifierItem. Empty when it names nothing valid.
QString ItemAddress(const QString& serviceOrPath, const QString& sender);

}  // namespace pm::dbus
