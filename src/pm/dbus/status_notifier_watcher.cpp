/*
 * Keeps the register of tray items and hosts that other programs see on the bus. Registrations are
 * checked and normalised by ItemAddress, stored once, and announced by a signal. The service name
 * of each entry is watched, so serviceGone() can remove what a departed program leaves behind.
 * clear() empties the register and its watches together.
 */
#include "pm/dbus/status_notifier_watcher.h"

#include <QDBusMessage>
#include <QRegularExpression>

namespace pm::dbus {
namespace {

// More than any desktop shows; a program registering in a loop stops here.
constexpr int kMaxItems = 256;
constexpr int kMaxHosts = 64;

// Accepts unique names such as ":1.42" and well-known ones such as "org.example.App". Both need at
// least one dot, and an element of a well-known name may not begin with a digit.
bool ValidBusName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^(:[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+|"
                       "[A-Za-z_-][A-Za-z0-9_-]*(\\.[A-Za-z_-][A-Za-z0-9_-]*)+)$"));
    return name.size() <= 255 && pattern.match(name).hasMatch();
}

// The root "/" is accepted; "/a/" and "/a//b" are not.
bool ValidObjectPath(const QString& path) {
    static const QRegularExpression pattern(QStringLiteral("^/([A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)?$"));
    return path.size() <= 1024 && pattern.match(path).hasMatch();
}

}  // namespace

QString ItemAddress(const QString& serviceOrPath, const QString& sender) {
    const bool bare = serviceOrPath.startsWith(QLatin1Char('/'));
    // "/Item" sent by ":1.42" becomes ":1.42/Item", and "org.example.App" becomes
    // "org.example.App/StatusNotifierItem". A bare path without a sender fails the check below.
    const QString service = bare ? sender : serviceOrPath;
    const QString path = bare ? serviceOrPath : QStringLiteral("/StatusNotifierItem");
    if (!ValidBusName(service) || !ValidObjectPath(path)) return {};
    return service + path;
}

StatusNotifierWatcher::StatusNotifierWatcher(QDBusConnection bus) : bus_(bus) {
    owners_.setConnection(bus_);
    owners_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&owners_, &QDBusServiceWatcher::serviceUnregistered, this, &StatusNotifierWatcher::serviceGone);
}

StatusNotifierWatcher::~StatusNotifierWatcher() = default;

void StatusNotifierWatcher::clear() {
    for (const QString& item : std::as_const(items_)) emit StatusNotifierItemUnregistered(item);
    items_.clear();
    hosts_.clear();
    for (const QString& service : owners_.watchedServices()) owners_.removeWatchedService(service);
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& serviceOrPath) {
    // The message exists only during a call from the bus; a direct C++ call has no sender and gets
    // no error reply.
    const QString sender = calledFromDBus() ? message().service() : QString();
    const QString address = ItemAddress(serviceOrPath, sender);
    if (address.isEmpty()) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("not a bus name or an object path"));
        return;
    }
    // Registering again succeeds quietly, without a second signal.
    if (items_.contains(address)) return;
    if (items_.size() >= kMaxItems) {
        if (calledFromDBus()) sendErrorReply(QDBusError::LimitsExceeded, QStringLiteral("too many items"));
        return;
    }
    items_.append(address);
    // The item ends when the name it was registered under leaves the bus.
    owners_.addWatchedService(address.left(address.indexOf(QLatin1Char('/'))));
    // Sent after the item is listed, so a host that reads the list in response finds it there.
    emit StatusNotifierItemRegistered(address);
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString& service) {
    // Unlike for items, a refused host gets no error reply.
    if (!ValidBusName(service) || hosts_.contains(service) || hosts_.size() >= kMaxHosts) return;
    hosts_.append(service);
    owners_.addWatchedService(service);
    emit StatusNotifierHostRegistered();
}

void StatusNotifierWatcher::serviceGone(const QString& service) {
    owners_.removeWatchedService(service);
    // The slash keeps "org.app" from matching the items of "org.apple/Item" or other longer names.
    const QString prefix = service + QLatin1Char('/');
    // Goes backwards, so taking an entry out does not shift those still to be looked at. One
    // service may own several items.
    for (qsizetype k = items_.size() - 1; k >= 0; --k) {
        if (!items_[k].startsWith(prefix)) continue;
        const QString item = items_.takeAt(k);
        emit StatusNotifierItemUnregistered(item);
    }
    // Hosts are told apart only by whether one remains: with two registered, the first to leave
    // causes no signal.
    if (hosts_.removeAll(service) > 0 && hosts_.isEmpty()) emit StatusNotifierHostUnregistered();
}

}  // namespace pm::dbus
