// Presentation parameters, kept exactly as set and shown through the
// widgets' font and palette.
#include <QFontMetrics>

#include "pm/qt/pm_menu.h"
#include "pm/qt/presentation.h"
#include "pm/qt/qt_window_service.h"

namespace pm::qt {

// The value is stored and shown before WM_PRESPARAMCHANGED is sent, so a handler that queries it
// sees the new one. Setting the same value again still sends the message.
bool QtWindowService::setPresParam(HWND hwnd, ULONG id, const std::string& value) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry) return false;
    entry->presParams[id] = value;
    applyPresentation(hwnd);
    sendMsg(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), 0);
    return true;
}

bool QtWindowService::removePresParam(HWND hwnd, ULONG id) {
    WindowEntry* entry = registry_.find(hwnd);
    // Removing a parameter that was not set returns false and sends no message.
    if (!entry || entry->presParams.erase(id) == 0) return false;
    applyPresentation(hwnd);
    sendMsg(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), 0);
    return true;
}

std::optional<std::string> QtWindowService::queryPresParam(HWND hwnd, ULONG id) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry) return std::nullopt;
    auto it = entry->presParams.find(id);
    // Nothing set is told apart from a parameter set to an empty string.
    if (it == entry->presParams.end()) return std::nullopt;
    return it->second;
}

FONTMETRICS QtWindowService::queryFontMetrics(HWND hwnd) {
    FONTMETRICS metrics;
    QWidget* widget = widgetOf(hwnd);
    // An unknown window gets the metrics as constructed.
    if (!widget) return metrics;
    const QFontMetrics font(widget->font());
    metrics.lMaxAscender = font.ascent();
    metrics.lMaxDescender = font.descent();
    metrics.lLowerCaseAscent = font.xHeight();
    metrics.lLowerCaseDescent = font.descent();
    // Qt's height is ascent plus descent: 12 and 3 give 15.
    metrics.lMaxBaselineExt = font.height();
    return metrics;
}

void QtWindowService::applyPresentation(HWND hwnd) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry || !entry->widget) return;
    ApplyPresentation(entry->widget, entry->presParams);
    // Only the menu bar's parameters reach further, because the menus take their look from it.
    if (hwnd != barMenu_) return;
    // Open pull-downs follow at once; the others when they next open.
    for (const auto& [handle, other] : registry_.entries()) {
        // Hidden menus are skipped because onMenuAboutToShow applies the bar's parameters at each
        // opening.
        if (other.kind == WindowKind::Menu && other.widget && other.widget->isVisible()) {
            ApplyPresentation(other.widget, entry->presParams);
        }
    }
}

}  // namespace pm::qt
