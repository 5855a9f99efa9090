/*
 * Describes the program's menus as nested plain data and hands them out by resource id. Small
 * builders set the style that goes with each sort of entry, and the menu functions nest their
 * results into trees. The lookup keeps one static copy of each tree, so repeated calls return the
 * same pointer.
 */
#include "resources/menu_templates.h"

namespace pennant {

namespace {

// The braces follow the field order of MenuTemplateItem: id, text, style, attribute, submenu. The
// text is only viewed, so pass literals.
MenuTemplateItem Item(USHORT id, std::string_view text) { return {id, text, MIS_TEXT, 0, {}}; }

// Separators share id 0, so an id cannot pick out one of them.
MenuTemplateItem Separator() { return {0, "", MIS_SEPARATOR, 0, {}}; }

// Sets MIS_SUBMENU together with the nested items, so that style and contents agree.
MenuTemplateItem PullDown(USHORT id, std::string_view text, std::vector<MenuTemplateItem> items) {
    return {id, text, USHORT(MIS_TEXT | MIS_SUBMENU), 0, std::move(items)};
}

// The user-menu slots take ids 100 to 700 in steps of 100, and each template item has its slot's
// id plus one: slot 300 holds 301.
MenuTemplate BarMenu() {
    return {MENU_BAR,
            {
                PullDown(10, "~Pennant",
                         {
                             Item(13, "~Move to Bottom"),
                             Item(12, "~Edit Pennant Menus..."),
                             Item(16, "~Time/Date Options..."),
                             Item(26, "P~op-Up Menu Options..."),
                             Separator(),
                             Item(19, "~Alternate Pennant Menus"),
                             Item(18, "~Confirm On Task Close"),
                             Item(23, "~Resize Desktop on Boot"),
                             Item(24, "~Force On Top/Auto-Sizing"),
                             Separator(),
                             Item(22, "~Launch Start Up Items"),
                             Item(21, "~Background Bitmap"),
                             Separator(),
                             Item(17, "~Save Menu Configuration"),
                             Item(14, "~Product Information"),
                             Item(11, "E~xit"),
                         }),
                PullDown(30, "~Task List", {Item(31, " "), Separator(), Item(99, "~Shutdown System")}),
                // The user-menu slots, each with one template item.
                PullDown(100, " ", {Item(101, "A")}),
                PullDown(200, " ", {Item(201, "B")}),
                PullDown(300, " ", {Item(301, "C")}),
                PullDown(400, " ", {Item(401, "D")}),
                PullDown(500, " ", {Item(501, "E")}),
                PullDown(600, " ", {Item(601, "F")}),
                PullDown(700, " ", {Item(701, "G")}),
                // The clock item.
                {999, "-", USHORT(MIS_TEXT | MIS_BUTTONSEPARATOR), 0, {}},
            }};
}

// These ids start at 901, apart from the ids in the bar's template, so a command id tells which
// menu it came from.
MenuTemplate TaskActionMenu() {
    return {MENU_TASK_ACTIONS,
            {
                Item(901, "~Switch To"),
                Item(902, "~Close"),
                Separator(),
                Item(903, "~Minimize"),
                Item(904, "Ma~ximize"),
                Separator(),
                Item(905, "~Hide"),
                Item(906, "Sh~ow"),
            }};
}

MenuTemplate AppearanceMenu() {
    return {MENU_APPEARANCE,
            {
                Item(950, "~Font..."),
                Item(951, "~Colors..."),
            }};
}

}  // namespace

const MenuTemplate* FindMenuTemplate(ULONG id) {
    // The first call builds this and the task action menu whatever id is asked for; the appearance
    // menu waits for the first id other than the bar's.
    static const MenuTemplate bar = BarMenu();
    static const MenuTemplate taskActions = TaskActionMenu();
    if (id == MENU_BAR) return &bar;
    static const MenuTemplate appearance = AppearanceMenu();
    if (id == MENU_TASK_ACTIONS) return &taskActions;
    if (id == MENU_APPEARANCE) return &appearance;
    return nullptr;
}

}  // namespace pennant
