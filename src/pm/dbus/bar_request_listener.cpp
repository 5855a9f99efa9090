/*
 * Takes calls on the bar's bus name and turns them into messages posted to one client window.
 * `routeTo` stores the client and registers the object and the name; with NULLHANDLE it goes
 * through `stop`, as the destructor does, to take both down. `listening_` is true only while both
 * are registered, which lets `stop` run at any time, even with no bus.
 */
#include "pm/dbus/bar_request_listener.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pm/dbus/bar_bus_name.h"
#include "pm/window.h"

namespace pm::dbus {
namespace {

// libdbus would otherwise start a bus of its own (autolaunch) for the bar.
bool SessionBusNamed() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An empty variable counts as unset, and the runtime folder's `bus` is tried next.
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

}  // namespace

BarRequestListener::~BarRequestListener() { stop(); }

void BarRequestListener::routeTo(HWND client) {
    client_ = client;
    if (client == NULLHANDLE) {
        stop();
        return;
    }
    // A change of client needs no new registration, since `post` reads `client_` at each call.
    if (listening_) return;
    if (!bus_) {
        if (!SessionBusNamed()) return;
        bus_ = QDBusConnection::sessionBus();
    }
    if (!bus_->isConnected()) return;
    // The object goes first, so a caller that sees the name finds the object behind it.
    if (!bus_->registerObject(kBarPath, this, QDBusConnection::ExportScriptableSlots)) return;
    // Another bar (on another configuration folder) may answer already.
    if (!bus_->registerService(kBarService)) {
        std::fprintf(stderr, "pennant: another bar answers --popup on this session bus (%s)\n",
                     qPrintable(bus_->lastError().message()));
        // With `listening_` still false, a later `routeTo` starts over from a clean state.
        bus_->unregisterObject(kBarPath);
        return;
    }
    listening_ = true;
}

void BarRequestListener::stop() {
    if (!listening_) return;
    bus_->unregisterService(kBarService);
    bus_->unregisterObject(kBarPath);
    listening_ = false;
}

void BarRequestListener::Popup() { post(pm::BarRequest::Popup, 0); }

void BarRequestListener::OpenMenu(int number) {
    if (number < 1 || number > pm::kRequestableMenus) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("the user menus are numbered 1 to 7"));
        return;
    }
    post(pm::BarRequest::OpenMenu, number);
}

void BarRequestListener::OpenScheduler() { post(pm::BarRequest::OpenScheduler, 0); }

// Posted, so the caller has its answer before a menu or dialog holds the bar.
void BarRequestListener::post(pm::BarRequest request, int number) {
    if (client_ == NULLHANDLE) return;
    WinPostMsg(client_, WM_BARREQUEST, MPFROMLONG(ULONG(request)), MPFROMLONG(ULONG(number)));
}

}  // namespace pm::dbus
