/*
 * Keeps the tray's list of StatusNotifierItems in step with whichever watcher owns the well-known
 * name on the bus. start() subscribes to the watcher's signals and tries to claim its name;
 * whether or not that succeeds, followWatcher() registers this host and reads the list of items.
 * From then on signals add and remove items, and a change of the name's owner leads to a new claim
 * or a new read of the list. Replies arrive later through the event loop, so their handlers check
 * started_ before they act.
 */
#include "pm/dbus/status_notifier_host.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <algorithm>
#include <cstdio>

namespace pm::dbus {
namespace {

constexpr int kCallTimeoutMs = 2000;
constexpr std::size_t kMaxItems = 256;
// Flags for the bus's RequestName are combined by OR: the watcher's name is asked for with 0x1 |
// 0x4 = 0x5.
constexpr uint kAllowReplacement = 0x1;
constexpr uint kDoNotQueue = 0x4;
constexpr uint kPrimaryOwner = 1;

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

QString WatcherService() { return QString::fromLatin1(kWatcherService); }
QString WatcherPath() { return QString::fromLatin1(kWatcherPath); }

}  // namespace

StatusNotifierHost::StatusNotifierHost(QString busAddress) : busAddress_(std::move(busAddress)) {}

StatusNotifierHost::~StatusNotifierHost() {
    stop();
    // Only a connection opened by address is closed; the session bus connection is shared by the
    // whole process.
    if (bus_ && !busAddress_.isEmpty()) QDBusConnection::disconnectFromBus(bus_->name());
}

// A connection of its own to a bus given by address, never shared with
// another host's.
QString StatusNotifierHost::privateName() const { return QStringLiteral("pennant-tray-%1").arg(quintptr(this), 0, 16); }

void StatusNotifierHost::start() {
    if (started_) return;
    if (!bus_) {
        bus_ = busAddress_.isEmpty() ? QDBusConnection::sessionBus()
                                     : QDBusConnection::connectToBus(busAddress_, privateName());
    }
    if (!bus_->isConnected()) {
        std::fputs("pennant: no session bus, so the tray shows no StatusNotifierItem icons\n", stderr);
        return;
    }
    started_ = true;
    // The pid alone is not unique: two hosts in one process (a test's) would
    // share the name, and the one that lets it go would take the other's
    // registration with it. The connection's unique name tells them apart.
    QString connection = bus_->baseService();
    // Makes the unique name fit into one element of a bus name: ":1.42" becomes "1_42", so process
    // 900 asks for "org.kde.StatusNotifierHost-900-1_42".
    connection.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
    hostName_ = QStringLiteral("org.kde.StatusNotifierHost-%1-%2").arg(getpid()).arg(connection);
    requestName(hostName_, kDoNotQueue, [](bool) {});

    // The signals are connected before the list is asked for, so an item registered in between is
    // not missed. One that arrives by both ways is added once, as itemRegistered skips known
    // addresses.
    bus_->connect(WatcherService(), WatcherPath(), WatcherService(), QStringLiteral("StatusNotifierItemRegistered"),
                  this, SLOT(itemRegistered(QString)));
    bus_->connect(WatcherService(), WatcherPath(), WatcherService(), QStringLiteral("StatusNotifierItemUnregistered"),
                  this, SLOT(itemUnregistered(QString)));
    bus_->connect(kBusService, kBusPath, kBusService, QStringLiteral("NameLost"), this, SLOT(nameLost(QString)));

    watcherOwner_ =
        std::make_unique<QDBusServiceWatcher>(WatcherService(), *bus_, QDBusServiceWatcher::WatchForOwnerChange);
    // No owner means the name is free to claim, and a foreign owner means its list must be read.
    // When the new owner is this connection nothing is done here, because the reply to
    // claimWatcher's request already calls followWatcher.
    connect(watcherOwner_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (newOwner.isEmpty())
                    claimWatcher();
                else if (newOwner != bus_->baseService())
                    followWatcher();
            });
    claimWatcher();
}

void StatusNotifierHost::stop() {
    if (!started_) return;
    // Cleared first, so that replies still on their way find the host stopped and leave its state
    // alone.
    started_ = false;
    bus_->disconnect(WatcherService(), WatcherPath(), WatcherService(), QStringLiteral("StatusNotifierItemRegistered"),
                     this, SLOT(itemRegistered(QString)));
    bus_->disconnect(WatcherService(), WatcherPath(), WatcherService(),
                     QStringLiteral("StatusNotifierItemUnregistered"), this, SLOT(itemUnregistered(QString)));
    bus_->disconnect(kBusService, kBusPath, kBusService, QStringLiteral("NameLost"), this, SLOT(nameLost(QString)));
    watcherOwner_.reset();
    // Both names are released without checking that they are held; the bus merely answers with a
    // code, which nobody waits for.
    for (const QString& name : {WatcherService(), hostName_}) {
        QDBusMessage release =
            QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, QStringLiteral("ReleaseName"));
        release << name;
        bus_->asyncCall(release, kCallTimeoutMs);
    }
    if (watcher_) {
        bus_->unregisterObject(WatcherPath());
        watcher_.reset();
    }
    runsWatcher_ = false;
    items_.clear();
    emit iconsChanged();
}

void StatusNotifierHost::requestName(const QString& name, uint flags, std::function<void(bool)> done) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, QStringLiteral("RequestName"));
    call << name << flags;
    // As a child of this host the pending call's watcher dies with it, so `done` is not run on a
    // destroyed host.
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        // An error, a timeout, an empty reply and any code other than primary owner all count as
        // false.
        done(reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
             reply.arguments().first().toUInt() == kPrimaryOwner);
    });
}

// The watcher's name, if nobody holds it; another program may take it over.
void StatusNotifierHost::claimWatcher() {
    if (!started_) return;
    // The object is put on the bus before its name is requested, so the first caller to reach the
    // name finds it there. It is kept until stop(), even while another program owns the name.
    if (!watcher_) {
        watcher_ = std::make_unique<StatusNotifierWatcher>(*bus_);
        bus_->registerObject(
            WatcherPath(), watcher_.get(),
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties);
    }
    // Not queueing means that a lost name does not come back by itself; the owner watch in start()
    // claims it again when the other program leaves.
    requestName(WatcherService(), kAllowReplacement | kDoNotQueue, [this](bool owner) {
        if (!started_) return;
        runsWatcher_ = owner;
        // Runs for both outcomes: the host has to register with a foreign watcher just as with its
        // own.
        followWatcher();
    });
}

void StatusNotifierHost::nameLost(const QString& name) {
    // NameLost is also sent for the host's own name, which has no bearing on the watcher.
    if (name != WatcherService() || !watcher_) return;
    runsWatcher_ = false;
    // Drops the old registrations, so a later claim starts from an empty list. The new owner's
    // list is read through the owner watch.
    watcher_->clear();
}

// Registers with the watcher now on the bus and takes its list of items.
void StatusNotifierHost::followWatcher() {
    if (!started_) return;
    QDBusMessage registration = QDBusMessage::createMethodCall(WatcherService(), WatcherPath(), WatcherService(),
                                                               QStringLiteral("RegisterStatusNotifierHost"));
    registration << hostName_;
    bus_->asyncCall(registration, kCallTimeoutMs);

    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService(), WatcherPath(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << WatcherService() << QStringLiteral("RegisteredStatusNotifierItems");
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(get, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (!started_ || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
        // Properties.Get wraps its value in a variant, which has to be opened before the string
        // list can be read.
        const QVariant list = reply.arguments().first().value<QDBusVariant>().variant();
        takeItemList(list.toStringList());
    });
}

void StatusNotifierHost::takeItemList(const QStringList& addresses) {
    const auto before = items_.size();
    // Items that the new list lacks are dropped. The service is compared too, because a watcher
    // may list "org.example.App" where the item's address is "org.example.App/StatusNotifierItem".
    std::erase_if(items_, [&](const auto& item) {
        return !addresses.contains(item->address()) && !addresses.contains(item->service());
    });
    const bool removed = items_.size() != before;
    for (const QString& address : addresses) itemRegistered(address);
    // Only removals are announced here; an added item has nothing to show until its properties
    // come, and then reports the change itself.
    if (removed) emit iconsChanged();
}

// "service/path", or a bare service name that some watchers list.
void StatusNotifierHost::itemRegistered(const QString& listed) {
    const qsizetype slash = listed.indexOf(QLatin1Char('/'));
    // ItemAddress takes the path first and the service as its sender: ":1.42/Item" is passed as
    // "/Item" and ":1.42". A bare name gets the default path there.
    const QString address = slash < 0 ? ItemAddress(listed, {}) : ItemAddress(listed.mid(slash), listed.left(slash));
    // Invalid addresses, duplicates and items beyond the limit are ignored without a message.
    if (!started_ || address.isEmpty() || items_.size() >= kMaxItems || item(address)) return;
    auto item = std::make_unique<StatusNotifierItem>(*bus_, address, tray::NextTrayOrder());
    connect(item.get(), &StatusNotifierItem::changed, this, &StatusNotifierHost::iconsChanged);
    items_.push_back(std::move(item));
}

void StatusNotifierHost::itemUnregistered(const QString& listed) {
    const auto before = items_.size();
    // A full address removes one item; a bare service name removes each item of that service.
    std::erase_if(items_, [&](const auto& item) { return item->address() == listed || item->service() == listed; });
    if (items_.size() != before) emit iconsChanged();
}

// The pointer is owned by items_ and is valid only until that item is removed or the host stops.
StatusNotifierItem* StatusNotifierHost::item(const QString& key) const {
    for (const auto& item : items_) {
        if (item->address() == key) return item.get();
    }
    return nullptr;
}

std::vector<tray::TrayIcon> StatusNotifierHost::icons() const {
    std::vector<tray::TrayIcon> icons;
    for (const auto& item : items_) {
        if (item->shown()) icons.push_back(item->icon());
    }
    return icons;
}

void StatusNotifierHost::clicked(const QString& key, const tray::TrayClickEvent& event) {
    // A click may carry the key of an item that has gone since the row was drawn; it is then
    // ignored.
    if (StatusNotifierItem* found = item(key)) found->click(event);
}

}  // namespace pm::dbus
