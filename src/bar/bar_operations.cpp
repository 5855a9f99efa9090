#include "bar/bar_operations.h"

#include <algorithm>
#include <string>

#include "bar/bar_menu_ids.h"
#include "pm/system_values.h"
#include "pm/window.h"
#include "state/menu_appearance.h"

namespace pennant {

namespace {

LONG HeightForFont(const FONTMETRICS& font) {
    return std::max(font.lMaxAscender + font.lLowerCaseDescent + 4, font.lLowerCaseAscent + font.lLowerCaseDescent + 2);
}

}  // namespace

LONG BarY(const State& state, LONG height) {
    return state.options.barAtTop == 0 ? -1 : state.screenHeight - height + 1;
}

void PlaceBar(const State& state, ULONG extraFlags) {
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, BarY(state, state.barHeight), state.screenWidth, state.barHeight,
                    SWP_MOVE | SWP_SIZE | extraFlags);
}

void UpdateBarHeight(State& state) {
    const LONG systemHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) + 2;
    state.barHeight = std::max(HeightForFont(GpiQueryFontMetrics(state.bar.menu)), systemHeight);
    PlaceBar(state);
    PassHookOptions(state);
}

pm::HookOptions CurrentHookOptions(const State& state) {
    const BarOptions& o = state.options;
    return {o.barAtTop == 1 ? 1 : 0, state.barHeight, o.forceOnTop == 1 ? 1 : 0, o.popupEnabled, o.popupTrigger};
}

void PassHookOptions(const State& state) {
    const pm::HookOptions o = CurrentHookOptions(state);
    HookSetOptions(o.barAtTop, o.barHeight, o.forceOnTop, o.popupEnabled, o.popupTrigger);
}

void ActivateUserMenuSlot(const State& state, int menuIndex) {
    WinSetMenuItem(state.bar.menu, state.slotDefinitions[menuIndex], 1);
    SetUserMenuTitle(state, menuIndex);
}

void SetUserMenuTitle(const State& state, int menuIndex) {
    WinSetMenuItemText(state.bar.menu, MenuCommandId(menuIndex), state.menus[menuIndex].name.str());
}

void BlankUserMenuSlot(const State& state, int menuIndex) {
    MENUITEM blank = state.slotDefinitions[menuIndex];
    blank.afStyle = MIS_STATIC;
    blank.afAttribute = MIA_DISABLED;
    blank.hwndSubMenu = NULLHANDLE;
    WinSetMenuItem(state.bar.menu, blank, 1);
    WinSetMenuItemText(state.bar.menu, MenuCommandId(menuIndex), "");
}

void SetBarMenuTitles(const State& state) {
    const bool full = state.options.fullMenuTitles != 0;
    WinSetMenuItemText(state.bar.menu, ID_PENNANT_MENU, full ? "~Pennant" : DIAMOND);
    WinSetMenuItemText(state.bar.menu, ID_TASK_LIST, full ? "~Task List" : "~Tasks");
}

void SetMenuFont(HWND menu, std::string_view font) { WinSetPresParam(menu, PP_FONTNAMESIZE, std::string(font)); }

void SetMenuColor(HWND menu, ULONG colorId, std::int32_t rgb) { WinSetPresParam(menu, colorId, ColorToPresParam(rgb)); }

}  // namespace pennant
