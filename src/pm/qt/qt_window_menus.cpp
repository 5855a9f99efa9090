// Menus by id: the bar's menu bar, its pull-downs, loaded pop-up menus and
// the task action menus, and the messages they send.
#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "pm/qt/coordinates.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/pm_text.h"
#include "pm/qt/presentation.h"
#include "pm/qt/qt_window_service.h"

namespace pm::qt {

namespace {

// Takes a null entry too, so the result of a registry lookup can be passed straight in.
bool IsMenuKind(const WindowEntry* entry) {
    return entry && (entry->kind == WindowKind::Menu || entry->kind == WindowKind::MenuBar);
}

// An inactive user-menu slot: kept in the menu, but neither shown nor chosen.
bool IsInactiveSlot(const MENUITEM& item) {
    // All three conditions must hold: a static, disabled item that has a submenu stays visible.
    return (item.afStyle & MIS_STATIC) && (item.afAttribute & MIA_DISABLED) && item.hwndSubMenu == NULLHANDLE;
}

}  // namespace

// Makes an empty, unattached menu and registers it. The owner is where its messages go unless
// popupMenu names another or the menu hangs below a menu bar.
HWND QtWindowService::newMenu(HWND owner) {
    auto* menu = new PmMenu;
    // Task List rebuilds make and drop menus all day: forget the dropped ones.
    std::erase_if(owned_, [](const QPointer<QWidget>& widget) { return widget.isNull(); });
    owned_.emplace_back(menu);
    WindowEntry entry;
    entry.kind = WindowKind::Menu;
    entry.widget = menu;
    entry.owner = owner;
    const HWND hwnd = registry_.add(entry);
    menu->runCascadeDefault = [this](QAction* action) { return runCascadeDefault(action); };
    // The lambda keeps the handle and not the entry, so the entry is looked up anew at each
    // opening. The menu as context object ends the connection with it.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, hwnd] { onMenuAboutToShow(hwnd); });
    return hwnd;
}

// Works depth first: a submenu is made and filled before its item is inserted, so the item arrives
// with a valid hwndSubMenu. Each item goes to the end, which keeps the template's order.
void QtWindowService::fillMenu(HWND menu, const std::vector<pennant::MenuTemplateItem>& items, HWND owner) {
    for (const pennant::MenuTemplateItem& source : items) {
        MENUITEM item;
        item.iPosition = SHORT(MIT_END);
        item.afStyle = source.style;
        item.afAttribute = source.attribute;
        item.id = source.id;
        if (!source.submenu.empty()) {
            item.hwndSubMenu = newMenu(owner);
            fillMenu(item.hwndSubMenu, source.submenu, owner);
        }
        insertMenuItem(menu, item, std::string(source.text));
    }
}

// The menu's widget becomes the action's parent, and onItemTriggered and onItemHovered find the
// menu's handle through that parent. The action is not yet in the widget's list; insertMenuItem
// places it.
PmMenuAction* QtWindowService::newItem(HWND menu, const MENUITEM& item, const std::string& text) {
    auto* action = new PmMenuAction(widgetOf(menu));
    // The text is kept as given for queryMenuItemText, while Qt gets the form with its own
    // mnemonic marks.
    action->text = text;
    action->setText(MnemonicToQt(text));
    QObject::connect(action, &QAction::triggered, action, [this, action] { onItemTriggered(action); });
    QObject::connect(action, &QAction::hovered, action, [this, action] { onItemHovered(action); });
    applyItem(menu, action, item);
    return action;
}

// The one place where a MENUITEM's style, attribute and submenu reach the action, for new and
// changed items alike. The position and the text are not touched.
void QtWindowService::applyItem(HWND menu, PmMenuAction* action, const MENUITEM& item) {
    action->id = item.id;
    action->style = item.afStyle;
    action->attribute = item.afAttribute;
    action->setSeparator((item.afStyle & MIS_SEPARATOR) != 0);
    // An item whose hwndSubMenu is NULLHANDLE loses its submenu here. The submenu is only
    // detached, not destroyed.
    attachSubmenu(menu, action, item.hwndSubMenu);
    action->setVisible(!IsInactiveSlot(item));
    action->setEnabled(!(item.afAttribute & MIA_DISABLED));
    const bool checked = (item.afAttribute & MIA_CHECKED) != 0;
    // Checkable only while checked, so an unchecked item shows no empty box.
    action->setCheckable(checked);
    action->setChecked(checked);
}

// Keeps both directions of the link in step: the action's submenu and the submenu entry's
// parentMenu, which menuTarget climbs. The old link is undone first. NULLHANDLE, or a handle that
// is not a pull-down menu, leaves the item without a submenu.
void QtWindowService::attachSubmenu(HWND menu, PmMenuAction* action, HWND submenu) {
    if (action->submenu == submenu) return;
    if (WindowEntry* old = registry_.find(action->submenu)) old->parentMenu = NULLHANDLE;
    action->setMenu(static_cast<QMenu*>(nullptr));
    action->submenu = NULLHANDLE;
    WindowEntry* entry = registry_.find(submenu);
    if (!entry || entry->kind != WindowKind::Menu) return;
    action->setMenu(qobject_cast<QMenu*>(entry->widget.data()));
    action->submenu = submenu;
    entry->parentMenu = menu;
}

std::vector<PmMenuAction*> QtWindowService::itemsOf(HWND menu) {
    std::vector<PmMenuAction*> items;
    QWidget* widget = widgetOf(menu);
    if (!widget || !IsMenuKind(registry_.find(menu))) return items;
    for (QAction* action : widget->actions()) {
        if (auto* item = dynamic_cast<PmMenuAction*>(action)) items.push_back(item);
    }
    // The clock item is not among the widget's actions, so it is added last: a bar with three
    // ordinary items and a clock has four, the clock at position 3.
    if (auto* bar = qobject_cast<PmMenuBar*>(widget); bar && bar->cornerAction) items.push_back(bar->cornerAction);
    return items;
}

// Returns the item with the menu that directly holds it. The search enters an item's submenu
// before going on to the next sibling, so with a duplicate id a match inside the first item's
// submenu wins over the second item itself.
QtWindowService::FoundItem QtWindowService::findItem(HWND menu, USHORT id, bool includeSubmenus) {
    for (PmMenuAction* action : itemsOf(menu)) {
        if (action->id == id) return {menu, action};
        if (includeSubmenus && action->submenu) {
            FoundItem found = findItem(action->submenu, id, true);
            if (found.action) return found;
        }
    }
    return {};
}

HWND QtWindowService::loadMenu(HWND owner, ULONG menuId) {
    const pennant::MenuTemplate* source = pennant::FindMenuTemplate(menuId);
    if (!source) return NULLHANDLE;
    const HWND menu = newMenu(owner);
    // The id keeps the low 16 bits of menuId.
    registry_.find(menu)->id = USHORT(menuId);
    fillMenu(menu, source->items, owner);
    return menu;
}

std::optional<MENUITEM> QtWindowService::queryMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
    const FoundItem found = findItem(menu, id, includeSubmenus);
    if (!found.action) return std::nullopt;
    MENUITEM item;
    // The position counts within the menu that holds the item, which may be a submenu of the one
    // asked about.
    const std::vector<PmMenuAction*> siblings = itemsOf(found.menu);
    item.iPosition = SHORT(std::find(siblings.begin(), siblings.end(), found.action) - siblings.begin());
    item.afStyle = found.action->style;
    item.afAttribute = found.action->attribute;
    item.id = found.action->id;
    item.hwndSubMenu = found.action->submenu;
    return item;
}

// Replaces style, attribute and submenu together, so a caller changing one of them should start
// from queryMenuItem. iPosition is ignored.
bool QtWindowService::setMenuItem(HWND menu, const MENUITEM& item, bool includeSubmenus) {
    const FoundItem found = findItem(menu, item.id, includeSubmenus);
    if (!found.action) return false;
    applyItem(found.menu, found.action, item);
    return true;
}

bool QtWindowService::setMenuItemText(HWND menu, USHORT id, const std::string& text) {
    const FoundItem found = findItem(menu, id, true);
    if (!found.action) return false;
    found.action->text = text;
    found.action->setText(MnemonicToQt(text));
    // The clock item is drawn by its own widget in the bar, so the bar has to fit it again when
    // the text changes.
    if (auto* bar = qobject_cast<PmMenuBar*>(widgetOf(found.menu)); bar && bar->cornerAction == found.action) {
        bar->fitCornerItem();
    }
    return true;
}

std::string QtWindowService::queryMenuItemText(HWND menu, USHORT id) {
    const FoundItem found = findItem(menu, id, true);
    return found.action ? found.action->text : std::string();
}

bool QtWindowService::setMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask, USHORT value) {
    const FoundItem found = findItem(menu, id, includeSubmenus);
    if (!found.action) return false;
    // The item was just found directly in found.menu, so this lookup cannot come back empty.
    // Starting from the full item preserves its style and submenu.
    MENUITEM item = *queryMenuItem(found.menu, id, false);
    // Only the bits in mask change: attribute 5 with mask 4 and value 0 becomes 1.
    item.afAttribute = USHORT((item.afAttribute & ~mask) | (value & mask));
    applyItem(found.menu, found.action, item);
    return true;
}

USHORT QtWindowService::queryMenuItemAttr(HWND menu, USHORT id, bool includeSubmenus, USHORT mask) {
    const FoundItem found = findItem(menu, id, includeSubmenus);
    // A missing item gives 0, the same as an item with none of the masked bits set.
    return found.action ? USHORT(found.action->attribute & mask) : 0;
}

// Returns the position the item got, or MIT_NONE when the handle is no menu or its widget is gone.
SHORT QtWindowService::insertMenuItem(HWND menu, const MENUITEM& item, const std::string& text) {
    WindowEntry* entry = registry_.find(menu);
    if (!IsMenuKind(entry) || !entry->widget) return MIT_NONE;
    PmMenuAction* action = newItem(menu, item, text);
    auto* bar = qobject_cast<PmMenuBar*>(entry->widget.data());
    if (bar && (item.afStyle & MIS_BUTTONSEPARATOR)) {
        // The clock item stands at the right-hand end of the bar.
        auto* button = new PmClockButton(bar);
        button->setAutoRaise(true);
        button->setDefaultAction(action);
        bar->cornerAction = action;
        bar->setClockWidget(button);
        return SHORT(itemsOf(menu).size() - 1);
    }
    const QList<QAction*> actions = entry->widget->actions();
    // A negative position or one past the end appends: position 5 in a menu of three items gives
    // 3.
    if (item.iPosition < 0 || item.iPosition >= actions.size()) {
        entry->widget->addAction(action);
        return SHORT(actions.size());
    }
    entry->widget->insertAction(actions[item.iPosition], action);
    return item.iPosition;
}

// Returns how many items are left in the menu that held the item, or the unchanged count of the
// asked menu when the id is not found.
SHORT QtWindowService::takeItem(HWND menu, USHORT id, bool includeSubmenus, bool destroySubmenu) {
    const FoundItem found = findItem(menu, id, includeSubmenus);
    if (!found.action) return SHORT(itemsOf(menu).size());
    const HWND submenu = found.action->submenu;
    // Detached before the action is deleted, so the submenu no longer names this menu as its
    // parent and can live on by itself.
    attachSubmenu(found.menu, found.action, NULLHANDLE);
    if (auto* bar = qobject_cast<PmMenuBar*>(widgetOf(found.menu)); bar && bar->cornerAction == found.action) {
        // Cleared before the delete below, or itemsOf would go on handing out the deleted action.
        bar->cornerAction = nullptr;
        bar->setClockWidget(nullptr);
    }
    delete found.action;
    if (destroySubmenu) destroyMenuTree(submenu);
    return SHORT(itemsOf(found.menu).size());
}

SHORT QtWindowService::deleteMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
    return takeItem(menu, id, includeSubmenus, true);
}

// Leaves the submenu registered, so its handle can be attached to another item later;
// deleteMenuItem destroys it with everything below.
SHORT QtWindowService::removeMenuItem(HWND menu, USHORT id, bool includeSubmenus) {
    return takeItem(menu, id, includeSubmenus, false);
}

SHORT QtWindowService::queryMenuItemCount(HWND menu) { return SHORT(itemsOf(menu).size()); }

USHORT QtWindowService::queryMenuItemId(HWND menu, SHORT position) {
    const std::vector<PmMenuAction*> items = itemsOf(menu);
    if (position < 0 || position >= SHORT(items.size())) return 0;
    return items[position]->id;
}

// Looks only at the menu's own items, not into submenus. The item set here is the one
// runCascadeDefault triggers.
bool QtWindowService::setMenuDefaultItemId(HWND menu, USHORT id) {
    auto* widget = qobject_cast<QMenu*>(widgetOf(menu));
    if (!widget) return false;
    for (PmMenuAction* action : itemsOf(menu)) {
        if (action->id == id) {
            widget->setDefaultAction(action);
            return true;
        }
    }
    return false;
}

bool QtWindowService::setMenuConditionalCascade(HWND menu, bool on) {
    WindowEntry* entry = registry_.find(menu);
    if (!entry || entry->kind != WindowKind::Menu) return false;
    // Has an effect when the item that carries this menu is clicked: runCascadeDefault then runs
    // the menu's default item.
    entry->conditionalCascade = on;
    return true;
}

bool QtWindowService::popupMenu(HWND, HWND owner, HWND menu, LONG x, LONG y, LONG, ULONG) {
    WindowEntry* entry = registry_.find(menu);
    auto* widget = entry ? qobject_cast<QMenu*>(entry->widget.data()) : nullptr;
    if (!widget) return false;
    // Set before the menu opens, because menuTarget prefers it to the owner given at creation.
    // popup() returns at once, and the choice comes later as a posted WM_COMMAND.
    entry->popupOwner = owner;
    widget->popup(ToQtPoint(x, y));
    return true;
}

void QtWindowService::destroyMenuTree(HWND menu) {
    WindowEntry* entry = registry_.find(menu);
    if (!entry || entry->kind != WindowKind::Menu) return;
    for (PmMenuAction* action : itemsOf(menu)) {
        const HWND submenu = action->submenu;
        // The link is cut before the submenu goes, so no action is left holding a destroyed
        // handle.
        attachSubmenu(menu, action, NULLHANDLE);
        destroyMenuTree(submenu);
    }
    // The widget is copied out first because forgetWindow drops the entry that holds it.
    QPointer<QWidget> widget = registry_.find(menu)->widget;
    forgetWindow(menu);
    if (widget) {
        // A menu may be destroyed from inside one of its own signals.
        widget->hide();
        widget->deleteLater();
    }
}

// Where a menu's messages go: a pull-down of the bar reports to the menu bar
// (so that its subclass sees WM_MENUSELECT), a pop-up to the owner it was
// shown for, anything without an owner to the bar's client.
HWND QtWindowService::menuTarget(HWND menu) {
    HWND root = menu;
    // Climbs to the outermost menu, so an item deep in a cascade reports to the same window as one
    // at the top.
    for (WindowEntry* entry = registry_.find(root); entry && entry->parentMenu; entry = registry_.find(root)) {
        root = entry->parentMenu;
    }
    WindowEntry* entry = registry_.find(root);
    if (!entry) return barClient_;
    if (entry->kind == WindowKind::MenuBar) return root;
    HWND target = entry->popupOwner ? entry->popupOwner : entry->owner;
    WindowEntry* owner = registry_.find(target);
    if (!owner) return barClient_;
    // A frame is replaced by its client: a pop-up shown for a frame sends its commands to that
    // frame's client window.
    if (owner->kind == WindowKind::Frame) return owner->client;
    return target;
}

void QtWindowService::onMenuAboutToShow(HWND menu) {
    WindowEntry* entry = registry_.find(menu);
    if (!entry) return;
    // Every menu of the program wears the bar's font and colours.
    if (WindowEntry* bar = registry_.find(barMenu_)) ApplyPresentation(entry->widget, bar->presParams);
    // A menu that hangs from no item gets the presentation but sends no WM_INITMENU.
    if (!entry->parentMenu) return;
    auto* widget = qobject_cast<QMenu*>(entry->widget.data());
    // attachSubmenu's setMenu made the carrying item the menu's own menuAction, so its id can be
    // read back here.
    auto* carrier = widget ? dynamic_cast<PmMenuAction*>(widget->menuAction()) : nullptr;
    if (!carrier) return;
    // Sent and not posted, so the program can change the items before the menu appears.
    sendMsg(menuTarget(menu), WM_INITMENU, MPFROMSHORT(carrier->id), MPARAM(menu));
}

// Qt flips a checkable action before it emits triggered, so the mark is put back from the stored
// attribute.
void QtWindowService::onItemTriggered(PmMenuAction* action) {
    // Check marks are the program's to set, not a click's.
    action->setChecked((action->attribute & MIA_CHECKED) != 0);
    if (action->submenu) return;
    const HWND menu = registry_.handleOf(qobject_cast<QWidget*>(action->parent()));
    // Posted, so the command is handled after Qt has finished with the click.
    postMsg(menuTarget(menu), WM_COMMAND, MPFROMSHORT(action->id), MPFROM2SHORT(CMDSRC_MENU, 1));
}

void QtWindowService::onItemHovered(PmMenuAction* action) {
    const HWND menu = registry_.handleOf(qobject_cast<QWidget*>(action->parent()));
    sendMsg(menuTarget(menu), WM_MENUSELECT, MPFROM2SHORT(action->id, 0), MPARAM(menu));
}

// A click on a task item runs its action menu's default item (Switch To).
bool QtWindowService::runCascadeDefault(QAction* action) {
    auto* item = dynamic_cast<PmMenuAction*>(action);
    WindowEntry* submenu = item ? registry_.find(item->submenu) : nullptr;
    // False means that nothing was run. It covers an item without a submenu, a submenu without the
    // conditional flag and, below, a missing or disabled default item.
    if (!submenu || !submenu->conditionalCascade) return false;
    auto* widget = qobject_cast<QMenu*>(submenu->widget.data());
    QAction* defaultItem = widget ? widget->defaultAction() : nullptr;
    if (!defaultItem || !defaultItem->isEnabled()) return false;
    // Closes the whole cascade, innermost pop-up first, before the command goes out. The limit of
    // 16 ends the loop even if a pop-up refuses to close.
    for (int open = 0; open < 16 && QApplication::activePopupWidget(); ++open) {
        QApplication::activePopupWidget()->hide();
    }
    defaultItem->trigger();
    return true;
}

}  // namespace pm::qt
