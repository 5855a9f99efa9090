/*
 * Fits the bar to its menu font: the new height is stored first, because both PlaceBar and the
 * hook library work from it.
 */
#include <algorithm>

#include "pm/system_values.h"
#include "pm/window.h"
#include "shell/bar_placement.h"
#include "shell/hook_options.h"

namespace pennant {

namespace {
// With ascender 16, lower-case ascent 10 and descent 4, the larger is 24.
LONG HeightForFont(const FONTMETRICS& font) {
    return std::max(font.lMaxAscender + font.lLowerCaseDescent + 4, font.lLowerCaseAscent + font.lLowerCaseDescent + 2);
}
}  // namespace

void UpdateBarHeight(State& state) {
    const LONG systemHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) + 2;
    state.barHeight = std::max(HeightForFont(GpiQueryFontMetrics(state.bar.menu)), systemHeight);
    PlaceBar(state);
    PassHookOptions(state);
}

}  // namespace pennant
