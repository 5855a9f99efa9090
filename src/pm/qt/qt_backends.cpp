#include "pm/qt/qt_backends.h"

#include <QGuiApplication>

namespace pm::qt {

QtBackends::QtBackends() : dialogs(windows) {
    // The bar may be hidden while a dialog closes: that must not end the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    messageBox.quitting = [this] { return windows.quitting(); };
}

void QtBackends::install(pm::Services& services) {
    services.windows = &windows;
    services.dialogs = &dialogs;
    services.messageBox = &messageBox;
    services.systemValues = &systemValues;
}

std::unique_ptr<QtBackends> InstallQtBackends(pm::Services& services) {
    auto backends = std::make_unique<QtBackends>();
    backends->install(services);
    return backends;
}

}  // namespace pm::qt
