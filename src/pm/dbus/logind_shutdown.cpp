/*
 * Powers the machine off with one blocking call to logind. InstallLogindShutdown hands the service
 * to the program, and shutdownSystem later picks the bus, sends PowerOff and returns true only for
 * a normal reply; other outcomes are printed to stderr and return false.
 */
#include "pm/dbus/logind_shutdown.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <cstdio>

namespace pm::dbus {
namespace {

// Long enough for the user to answer an authentication prompt.
constexpr int kCallTimeoutMs = 120'000;

QDBusConnection LoginBus() {
    if (qEnvironmentVariable("PENNANT_LOGIN1_BUS") == QLatin1String("session")) return QDBusConnection::sessionBus();
    return QDBusConnection::systemBus();
}

void Report(const QString& why) {
    std::fprintf(stderr, "pennant: the system could not be shut down: %s\n", why.toLocal8Bit().constData());
}

}  // namespace

bool LogindShutdown::shutdownSystem() {
    QDBusConnection bus = LoginBus();
    if (!bus.isConnected()) {
        Report(bus.lastError().message().isEmpty() ? QStringLiteral("no system bus") : bus.lastError().message());
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << true;  // interactive
    // This holds up the calling thread until logind answers or the timeout of 120 seconds passes;
    // a timeout comes back as an error message.
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        Report(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
        return false;
    }
    return true;
}

std::unique_ptr<LogindShutdown> InstallLogindShutdown(pm::Services& services) {
    auto shutdown = std::make_unique<LogindShutdown>();
    // Only a bare pointer is stored here; the returned unique_ptr owns the object.
    services.shutdown = shutdown.get();
    return shutdown;
}

}  // namespace pm::dbus
