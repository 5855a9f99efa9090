// Gives every window and menu the program owns a handle above 32 bits, so
// that it never collides with an X window id, and keeps what the platform
// layer knows about it: the widget, its window procedure, its user pointer.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>

#include "pm/types.h"

namespace pm::qt {

enum class WindowKind { Frame, Client, MenuBar, Menu, Dialog, Control };

struct WindowEntry {
    WindowKind kind = WindowKind::Frame;
    QPointer<QWidget> widget;  // the frame widget for a client as well
    PFNWP proc = nullptr;
    void* user = nullptr;
    HWND owner = NULLHANDLE;       // client, menu bar: the frame; menus: who gets their messages
    HWND client = NULLHANDLE;      // frames: their client
    HWND menuBar = NULLHANDLE;     // frames: their menu bar
    HWND parentMenu = NULLHANDLE;  // menus: the menu holding the item they hang from
    HWND popupOwner = NULLHANDLE;  // menus: the owner given for the current pop-up
    USHORT id = 0;                 // controls: the control id; loaded menus: the resource id
    bool conditionalCascade = false;
    bool minimized = false;
    std::map<ULONG, std::string> presParams;
};

inline constexpr HWND kFirstOwnHandle = HWND(1) << 32;

class HandleRegistry {
  public:
    HWND add(WindowEntry entry);
    void remove(HWND hwnd);
    WindowEntry* find(HWND hwnd);
    // The handle of a menu, menu bar, dialog or control widget (0 if none).
    HWND handleOf(const QWidget* widget) const;
    const std::map<HWND, WindowEntry>& entries() const { return entries_; }

  private:
    std::map<HWND, WindowEntry> entries_;
    std::map<const QWidget*, HWND> byWidget_;
    HWND next_ = kFirstOwnHandle;
};

}  // namespace pm::qt
