// The window service on Qt Widgets: the bar frame and its menu bar, menus
// by id, messages and window procedures, timers, the pointer and the
// presentation parameters. One instance serves the program; the dialog
// layer registers its dialogs and controls here so that they take the same
// window calls (position, text, timers, messages).
#pragma once

#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "pm/qt/handle_registry.h"
#include "pm/qt/message_pump.h"
#include "pm/qt/wait_pointer.h"
#include "pm/window.h"
#include "resources/menu_templates.h"

class QMenu;

namespace pm::qt {

class PmMenuAction;
class PmMenuBar;

class QtWindowService final : public pm::WindowService {
  public:
    QtWindowService();
    ~QtWindowService() override;
    QtWindowService(const QtWindowService&) = delete;
    QtWindowService& operator=(const QtWindowService&) = delete;

    // The window service wired behind pm::services(), which the built-in
    // window procedures talk to; null when it is not this kind.
    static QtWindowService* wired();

    FrameWindows createStdWindow(const std::string& title, PFNWP clientProc, ULONG menuId) override;
    HWND windowFromID(HWND parent, USHORT id) override;
    bool setWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) override;
    SWP queryWindowPos(HWND hwnd) override;
    bool showWindow(HWND hwnd, bool show) override;
    bool destroyWindow(HWND hwnd) override;
    bool setFocus(HWND hwnd) override;
    bool setWindowText(HWND hwnd, const std::string& text) override;
    void setWindowPtr(HWND hwnd, void* pointer) override;
    void* queryWindowPtr(HWND hwnd) override;
    ULONG nativeWindowId(HWND hwnd) override;
    bool flashWindow(HWND hwnd, bool flash) override;

    bool postMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    MRESULT sendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    MRESULT defWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    PFNWP subclassWindow(HWND hwnd, PFNWP proc) override;
    void messageLoop() override;
    // True while a WM_QUIT ends the message loop: dialogs and boxes opened
    // then return at once, as those open were ended.
    bool quitting() const override { return pump_.quitting(); }

    ULONG startTimer(HWND hwnd, ULONG id, ULONG milliseconds) override;
    bool stopTimer(HWND hwnd, ULONG id) override;

    POINTL queryPointerPos() override;
    void setPointer(LONG systemPointer) override;

    HWND loadMenu(HWND owner, ULONG menuId) override;
    std::optional<MENUITEM> queryMenuItem(HWND menu, USHORT id, bool includeSubmenus) override;
    bool setMenuItem(HWND menu, const MENUITEM& item, bool includeSubmenus) override;
    bool setMenuItemText(HWND menu, USHORT id, const std::string& text) override;
    std::string queryMenuItemText(HWND menu, USHORT id) override;
    bool setMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask, USHORT value) override;
    USHORT queryMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask) override;
    SHORT insertMenuItem(HWND menu, const MENUITEM& item, const std::string& text) override;
    SHORT deleteMenuItem(HWND menu, USHORT id, bool includeSubmenus) override;
    SHORT removeMenuItem(HWND menu, USHORT id, bool includeSubmenus) override;
    SHORT queryMenuItemCount(HWND menu) override;
    USHORT queryMenuItemId(HWND menu, SHORT position) override;
    bool setMenuDefaultItemId(HWND menu, USHORT id) override;
    bool setMenuConditionalCascade(HWND menu, bool on) override;
    bool popupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags) override;

    bool setPresParam(HWND hwnd, ULONG id, const std::string& value) override;
    std::optional<std::string> queryPresParam(HWND hwnd, ULONG id) override;
    FONTMETRICS queryFontMetrics(HWND hwnd) override;
    // Drops a parameter, so the default shows again (the colour chooser's "Default").
    bool removePresParam(HWND hwnd, ULONG id) override;

    // For the dialog layer.
    HandleRegistry& registry() { return registry_; }
    HWND registerWindow(WindowEntry entry) { return registry_.add(std::move(entry)); }
    // Stops the window's timers and forgets its handle.
    void forgetWindow(HWND hwnd);
    QWidget* widgetOf(HWND hwnd);
    // The bar's windows (0 before createStdWindow).
    HWND barClient() const { return barClient_; }
    HWND barMenu() const { return barMenu_; }

    // The built-in procedures of menu bars and frames.
    static MRESULT MenuBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    static MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

  private:
    struct FoundItem {
        HWND menu = NULLHANDLE;  // the menu holding the item
        PmMenuAction* action = nullptr;
    };

    // Menus.
    HWND newMenu(HWND owner);
    void fillMenu(HWND menu, const std::vector<pennant::MenuTemplateItem>& items, HWND owner);
    PmMenuAction* newItem(HWND menu, const MENUITEM& item, const std::string& text);
    void applyItem(HWND menu, PmMenuAction* action, const MENUITEM& item);
    void attachSubmenu(HWND menu, PmMenuAction* action, HWND submenu);
    std::vector<PmMenuAction*> itemsOf(HWND menu);
    FoundItem findItem(HWND menu, USHORT id, bool includeSubmenus);
    SHORT takeItem(HWND menu, USHORT id, bool includeSubmenus, bool destroySubmenu);
    void destroyMenuTree(HWND menu);
    HWND menuTarget(HWND menu);
    void onMenuAboutToShow(HWND menu);
    void onItemTriggered(PmMenuAction* action);
    void onItemHovered(PmMenuAction* action);
    bool runCascadeDefault(QAction* action);

    // Presentation.
    void applyPresentation(HWND hwnd);

    void deliverPosted(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    void endModalLoops();
    void stopTimersOf(HWND hwnd);

    HandleRegistry registry_;
    MessagePump pump_;
    std::map<std::pair<HWND, ULONG>, QTimer*> timers_;
    std::vector<QTimer*> firingTimers_;  // whose timeouts are on the stack
    std::vector<QPointer<QTimer>> retiredTimers_;
    std::vector<QPointer<QWidget>> owned_;  // top-level widgets to delete at the end
    HWND barFrame_ = NULLHANDLE;
    HWND barClient_ = NULLHANDLE;
    HWND barMenu_ = NULLHANDLE;
    WaitPointer waitPointer_;
};

}  // namespace pm::qt
