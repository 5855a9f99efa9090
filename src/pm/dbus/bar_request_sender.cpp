#include "pm/dbus/bar_request_sender.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>

#include "pm/dbus/bar_bus_name.h"

namespace pm::dbus {
namespace {

// The bar answers before it acts; a bar that does not answer in this time
// is hung, and a key binding should not wait on it longer.
constexpr int kCallTimeoutMs = 3000;

QString MethodFor(pm::BarRequest request) {
    switch (request) {
        case pm::BarRequest::Popup:
            return QStringLiteral("Popup");
        case pm::BarRequest::OpenMenu:
            return QStringLiteral("OpenMenu");
        case pm::BarRequest::OpenScheduler:
            return QStringLiteral("OpenScheduler");
    }
    return {};
}

}  // namespace

SendResult SendBarRequest(pm::BarRequest request, int number) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return {SendResult::NO_BUS, bus.lastError().message().toStdString()};
    // Asked first, so that the bus never tries to start a bar for the name.
    if (!bus.interface()->isServiceRegistered(QString::fromLatin1(kBarService))) return {SendResult::NO_BAR, {}};
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kBarService), QString::fromLatin1(kBarPath),
                                                       QString::fromLatin1(kBarInterface), MethodFor(request));
    if (request == pm::BarRequest::OpenMenu) call << number;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return {};
    const bool gone = reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
                      reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
    return {gone ? SendResult::NO_BAR : SendResult::REFUSED, reply.errorMessage().toStdString()};
}

}  // namespace pm::dbus
