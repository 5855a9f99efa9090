// A file's properties window, shown by the desktop's file manager through
// org.freedesktop.FileManager1.ShowItemProperties on the session bus.
#pragma once

#include <QDBusConnection>
#include <optional>
#include <string>

namespace pm::dbus {

class FileManagerProperties {
  public:
    // The session bus, reached only once a window is asked for.
    FileManagerProperties() = default;
    explicit FileManagerProperties(QDBusConnection bus) : bus_(std::move(bus)) {}
    // False when no file manager takes the request.
    bool show(const std::string& path);

  private:
    std::optional<QDBusConnection> bus_;
};

}  // namespace pm::dbus
