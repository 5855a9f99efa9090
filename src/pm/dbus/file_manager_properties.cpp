#include "pm/dbus/file_manager_properties.h"

#include <QDBusMessage>
#include <QStringList>
#include <QUrl>

namespace pm::dbus {
namespace {

// Long enough for the bus to start a file manager that is not running yet.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

bool FileManagerProperties::show(const std::string& path) {
    if (!bus_) bus_ = QDBusConnection::sessionBus();
    if (!bus_->isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    const QString uri = QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded);
    call << QStringList{uri} << QString();  // no startup notification id
    return bus_->call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace pm::dbus
