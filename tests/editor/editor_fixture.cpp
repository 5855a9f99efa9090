/*
 * Builds a real bar on the offscreen platform before each test and destroys it afterwards. Tests
 * fill the settings with addMenu and then look at two sides that must agree: menuNames and
 * entryNames read the settings table, while slotInUse, slotTitle and openedSlot ask the bar's menu
 * window. Both sides hang on the one Program in `state`, which the dialogs under test change as
 * well.
 */
#include "editor_fixture.h"

#include "editor/menu_table.h"
#include "pm/window.h"
#include "shell/bar_creation.h"

namespace pennant::test {

EditorTest::EditorTest() {
    rewire([this](pm::Services& services) {
        services.appTypes = &appTypes;
        services.desktopEntries = &desktopEntries;
    });
    QueryScreenMetrics(state);
    CreateBar(state);
    // Works on the slots of the bar, so it has to come after CreateBar.
    BlankUserMenuSlots(state);
    state.launch.startupQuiet = 0;
    state.launch.taskWaitMilliseconds = 0;
}

// The body of a destructor runs before the members are destroyed, so the bar's windows go while
// `state` still exists.
EditorTest::~EditorTest() { WinDestroyWindow(state.bar.windows.frame); }

// AddMenu brings the bar slot into use. The entries are then put straight into the table, which is
// enough because a pull-down is filled only when it opens.
void EditorTest::addMenu(const std::string& name, const std::vector<std::string>& entries) {
    AddMenu(state.menuEditing(), name);
    UserMenu& menu = state.settings.menus[state.settings.menuCount - 1];
    for (const std::string& entry : entries) {
        auto item = std::make_unique<MenuItem>();
        item->name = entry;
        if (!entry.empty()) {
            item->program = "/usr/bin/" + entry;
            item->flags = ITEM_PM;
        }
        menu.items[menu.itemCount++] = std::move(item);
    }
}

std::vector<std::string> EditorTest::menuNames() const {
    std::vector<std::string> names;
    for (int m = 0; m < state.settings.menuCount; ++m) names.push_back(state.settings.menus[m].name.str());
    return names;
}

std::vector<std::string> EditorTest::entryNames(int menu) const {
    std::vector<std::string> names;
    for (int i = 0; i < state.settings.menus[menu].itemCount; ++i)
        names.push_back(state.settings.itemAt(menu, i)->name.str());
    return names;
}

bool EditorTest::slotInUse(int k) const {
    const auto slot = WinQueryMenuItem(state.bar.windows.menu, MenuCommandId(k), 1);
    // A slot counts as in use only with its own submenu attached; one that carries another slot's
    // submenu fails the check.
    return slot && !(slot->afAttribute & MIA_DISABLED) && slot->hwndSubMenu != NULLHANDLE &&
           slot->hwndSubMenu == state.bar.slotDefinitions[k].hwndSubMenu;
}

std::string EditorTest::slotTitle(int k) const {
    return WinQueryMenuItemText(state.bar.windows.menu, MenuCommandId(k));
}

std::vector<std::string> EditorTest::openedSlot(int k) const {
    const auto slot = WinQueryMenuItem(state.bar.windows.menu, MenuCommandId(k), 1);
    if (!slot || slot->hwndSubMenu == NULLHANDLE) return {};
    // Sent, not posted, so the client has refilled the submenu by the time the call returns.
    // Reading without it would give the entries of the last opening.
    WinSendMsg(state.bar.windows.client, WM_INITMENU, MPFROMSHORT(MenuCommandId(k)), MPARAM(slot->hwndSubMenu));
    std::vector<std::string> texts;
    for (SHORT p = 0; p < WinQueryMenuItemCount(slot->hwndSubMenu); ++p)
        texts.push_back(WinQueryMenuItemText(slot->hwndSubMenu, WinQueryMenuItemId(slot->hwndSubMenu, p)));
    return texts;
}

}  // namespace pennant::test
