// The XEmbed System Tray Protocol, for GTK and older X11 programs: the bar
// owns _NET_SYSTEM_TRAY_S<screen> only while no other tray does (told by
// XFixes when the owner goes, so it takes the selection back without
// polling), answers SYSTEM_TRAY_REQUEST_DOCK, advertises a horizontal tray
// and an ARGB visual, and embeds each icon window in a container window of
// its own, kept over the slot the tray's row gives it and sized to the bar's
// height. On stop it gives every icon back to
// the root window, unmapped, so its program lives on and docks again into
// the next tray; the save-set does the same if the bar dies.
#pragma once

#include <QAbstractNativeEventFilter>
#include <vector>

#include "pm/tray/tray_icon_source.h"
#include "pm/xcb/x_server.h"

namespace pm::x11 {

class XEmbedTray final : public tray::TrayIconSource, public QAbstractNativeEventFilter {
  public:
    // Without an X server (null) it never shows an icon.
    explicit XEmbedTray(xcb::XServer* server);
    ~XEmbedTray() override;

    void start() override;
    void stop() override;
    std::vector<tray::TrayIcon> icons() const override;
    // The programs' own windows take their clicks.
    void clicked(const QString&, const tray::TrayClickEvent&) override {}
    void placed(const QString& key, quint32 barWindow, QRect place) override;

    bool ownsSelection() const { return owns_; }
    xcb_atom_t selection() const { return selection_; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    struct Icon {
        xcb_window_t window = XCB_WINDOW_NONE;
        quint64 order = 0;
        xcb_window_t container = XCB_WINDOW_NONE;  // the bar's, holding the icon window
        QRect place;
    };

    void internAtoms();
    void watchSelectionOwner();
    void claimIfFree();
    void claim();
    void giveBackIcons();
    void dock(xcb_window_t window);
    void forget(xcb_window_t window);
    void giveBack(const Icon& icon);
    Icon* find(xcb_window_t window);
    xcb_visualid_t argbVisual() const;

    xcb::XServer* server_;
    xcb_connection_t* c_ = nullptr;
    int screenNumber_ = 0;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t opcode_ = XCB_ATOM_NONE;
    xcb_atom_t orientation_ = XCB_ATOM_NONE;
    xcb_atom_t visual_ = XCB_ATOM_NONE;
    xcb_atom_t xembed_ = XCB_ATOM_NONE;
    xcb_atom_t manager_ = XCB_ATOM_NONE;
    std::uint8_t xfixesEvent_ = 0;
    xcb_window_t managerWindow_ = XCB_WINDOW_NONE;
    bool started_ = false;
    bool owns_ = false;
    std::vector<Icon> icons_;
};

}  // namespace pm::x11
