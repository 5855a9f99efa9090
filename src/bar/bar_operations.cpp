/*
 * Turns the bar options and the measured sizes into calls on the frame window, the menu bar and
 * the hook library. A height change runs through UpdateBarHeight, which stores the new height in
 * the metrics first, because both the placement and the hook options read it from there. The slot
 * functions work from the entries saved in slotDefinitions, so those must be filled in before a
 * slot is activated or blanked.
 */
#include "bar/bar_operations.h"

#include <algorithm>
#include <string>

#include "bar/bar_menu_ids.h"
#include "pm/system_values.h"
#include "pm/window.h"
#include "state/menu_appearance.h"

namespace pennant {

namespace {

// The larger of two measures wins: with lMaxAscender 12, lLowerCaseAscent 9 and lLowerCaseDescent
// 3 they are 19 and 14, so the result is 19.
LONG HeightForFont(const FONTMETRICS& font) {
    return std::max(font.lMaxAscender + font.lLowerCaseDescent + 4, font.lLowerCaseAscent + font.lLowerCaseDescent + 2);
}

}  // namespace

LONG BarY(const BarOptions& options, const BarMetrics& metrics, LONG height) {
    // y counts up from the bottom edge: on a screen 768 high, a bar 24 high stands at 745 when at
    // the top.
    return options.barAtTop == 0 ? -1 : metrics.screenHeight - height + 1;
}

void PlaceBar(const BarOptions& options, const BarState& bar, ULONG extraFlags) {
    const BarMetrics& m = bar.metrics;
    WinSetWindowPos(bar.windows.frame, NULLHANDLE, 0, BarY(options, m, m.barHeight), m.screenWidth, m.barHeight,
                    SWP_MOVE | SWP_SIZE | extraFlags);
}

void UpdateBarHeight(const BarOptions& options, BarState& bar) {
    const LONG systemHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) + 2;
    bar.metrics.barHeight = std::max(HeightForFont(GpiQueryFontMetrics(bar.windows.menu)), systemHeight);
    PlaceBar(options, bar);
    PassHookOptions(options, bar.metrics);
}

pm::HookOptions CurrentHookOptions(const BarOptions& o, const BarMetrics& metrics) {
    return {o.barAtTop == 1 ? 1 : 0, metrics.barHeight, o.forceOnTop == 1 ? 1 : 0, o.popupEnabled, o.popupTrigger};
}

void PassHookOptions(const BarOptions& options, const BarMetrics& metrics) {
    const pm::HookOptions o = CurrentHookOptions(options, metrics);
    HookSetOptions(o.barAtTop, o.barHeight, o.forceOnTop, o.popupEnabled, o.popupTrigger);
}

void ActivateUserMenuSlot(const Settings& settings, const BarState& bar, int menuIndex) {
    WinSetMenuItem(bar.windows.menu, bar.slotDefinitions[menuIndex], 1);
    SetUserMenuTitle(settings, bar.windows.menu, menuIndex);
}

void SetUserMenuTitle(const Settings& settings, HWND menu, int menuIndex) {
    WinSetMenuItemText(menu, MenuCommandId(menuIndex), settings.menus[menuIndex].name.str());
}

void BlankUserMenuSlot(const BarState& bar, int menuIndex) {
    // Changes a copy, so the saved entry keeps the pull-down handle that ActivateUserMenuSlot
    // needs to bring the slot back.
    MENUITEM blank = bar.slotDefinitions[menuIndex];
    blank.afStyle = MIS_STATIC;
    blank.afAttribute = MIA_DISABLED;
    blank.hwndSubMenu = NULLHANDLE;
    WinSetMenuItem(bar.windows.menu, blank, 1);
    WinSetMenuItemText(bar.windows.menu, MenuCommandId(menuIndex), "");
}

void SetBarMenuTitles(const BarOptions& options, HWND menu) {
    const bool full = options.fullMenuTitles != 0;
    WinSetMenuItemText(menu, ID_PENNANT_MENU, full ? "~Pennant" : DIAMOND);
    WinSetMenuItemText(menu, ID_TASK_LIST, full ? "~Task List" : "~Tasks");
}

void SetMenuFont(HWND menu, std::string_view font) { WinSetPresParam(menu, PP_FONTNAMESIZE, std::string(font)); }

void SetMenuColor(HWND menu, ULONG colorId, std::int32_t rgb) { WinSetPresParam(menu, colorId, ColorToPresParam(rgb)); }

}  // namespace pennant
