#include "pm/qt/qt_backends.h"

#include <QGuiApplication>
#include <QPixmapCache>

#include "pm/qt/bar_accessibility.h"

namespace pm::qt {

QtBackends::QtBackends() : dialogs(windows), choosers(windows) {
    // The bar may be hidden while a dialog closes: that must not end the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Every pop-up copy of the menu is a new widget tree with a palette of
    // its own, and the style caches the pieces it paints under names that
    // hold the palette's key: names that are never asked for again, and that
    // the cache keeps hold of after their pixmaps are gone (about half a
    // kilobyte per opening, for good). A bar's few small menus are painted
    // as fast without the cache.
    QPixmapCache::setCacheLimit(0);
    InstallBarAccessibility();
    messageBox.quitting = [this] { return windows.quitting(); };
}

void QtBackends::install(pm::Services& services) {
    services.windows = &windows;
    services.dialogs = &dialogs;
    services.messageBox = &messageBox;
    services.systemValues = &systemValues;
    services.collation = &collation;
    services.deferredCalls = &deferredCalls;
    services.menuIcons = &menuIcons;
    services.choosers = &choosers;
}

std::unique_ptr<QtBackends> InstallQtBackends(pm::Services& services) {
    auto backends = std::make_unique<QtBackends>();
    backends->install(services);
    return backends;
}

}  // namespace pm::qt
