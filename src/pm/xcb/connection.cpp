/*
 * Looks up the X connection Qt already holds and opens separate ones on request. Both questions
 * about Qt's connection go through one helper that hands it back even after it has failed, so a
 * lost server can be told apart from a Qt that never had one.
 */
#include "pm/xcb/connection.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>

namespace pm::xcb {

namespace {

xcb_connection_t* QtConnectionEvenBroken() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Under offscreen the interface exists but has no connection.
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

xcb_connection_t* QtConnection() {
    xcb_connection_t* c = QtConnectionEvenBroken();
    if (c && xcb_connection_has_error(c)) return nullptr;
    return c;
}

bool QtConnectionBroken() {
    xcb_connection_t* c = QtConnectionEvenBroken();
    return c && xcb_connection_has_error(c);
}

std::unique_ptr<OwnConnection> OwnConnection::Open() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect reports failure through a non-null connection in an error state, so the null
    // test alone would miss it; that failed object must still be disconnected to free its memory.
    if (!c || xcb_connection_has_error(c)) {
        if (c) xcb_disconnect(c);
        return nullptr;
    }
    return std::unique_ptr<OwnConnection>(new OwnConnection(c));
}

OwnConnection::~OwnConnection() { xcb_disconnect(c_); }

}  // namespace pm::xcb
