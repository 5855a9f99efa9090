// Presentation parameters, kept exactly as set and shown through the
// widgets' font and palette, and the bar's right-click menu that changes them.
#include <QFontMetrics>
#include <QMenu>

#include "pm/qt/appearance_choosers.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/presentation.h"
#include "pm/qt/qt_window_service.h"

namespace pm::qt {

bool QtWindowService::setPresParam(HWND hwnd, ULONG id, const std::string& value) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry) return false;
    entry->presParams[id] = value;
    applyPresentation(hwnd);
    sendMsg(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), 0);
    return true;
}

void QtWindowService::removePresParam(HWND hwnd, ULONG id) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry || entry->presParams.erase(id) == 0) return;
    applyPresentation(hwnd);
    sendMsg(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), 0);
}

std::optional<std::string> QtWindowService::queryPresParam(HWND hwnd, ULONG id) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry) return std::nullopt;
    auto it = entry->presParams.find(id);
    if (it == entry->presParams.end()) return std::nullopt;
    return it->second;
}

FONTMETRICS QtWindowService::queryFontMetrics(HWND hwnd) {
    FONTMETRICS metrics;
    QWidget* widget = widgetOf(hwnd);
    if (!widget) return metrics;
    const QFontMetrics font(widget->font());
    metrics.lMaxAscender = font.ascent();
    metrics.lMaxDescender = font.descent();
    metrics.lLowerCaseAscent = font.xHeight();
    metrics.lLowerCaseDescent = font.descent();
    metrics.lMaxBaselineExt = font.height();
    return metrics;
}

void QtWindowService::applyPresentation(HWND hwnd) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry || !entry->widget) return;
    ApplyPresentation(entry->widget, entry->presParams);
    if (hwnd != barMenu_) return;
    // Open pull-downs follow at once; the others when they next open.
    for (const auto& [handle, other] : registry_.entries()) {
        if (other.kind == WindowKind::Menu && other.widget && other.widget->isVisible()) {
            ApplyPresentation(other.widget, entry->presParams);
        }
    }
}

void QtWindowService::showAppearanceMenu(const QPoint& globalPos) {
    QWidget* bar = widgetOf(barMenu_);
    if (!bar) return;
    auto* menu = new QMenu(bar);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("pennantAppearanceMenu"));
    // Queued, so that the choosers run after the menu has gone.
    QObject::connect(
        menu->addAction(QStringLiteral("&Font...")), &QAction::triggered, bar, [this] { chooseMenuFont(); },
        Qt::QueuedConnection);
    QObject::connect(
        menu->addAction(QStringLiteral("&Colors...")), &QAction::triggered, bar, [this] { chooseMenuColors(); },
        Qt::QueuedConnection);
    menu->popup(globalPos);
}

void QtWindowService::chooseMenuFont() {
    QWidget* bar = widgetOf(barMenu_);
    if (!bar) return;
    if (const std::optional<std::string> font = ChooseFontString(bar->window(), bar->font())) {
        setPresParam(barMenu_, PP_FONTNAMESIZE, *font);
    }
}

void QtWindowService::chooseMenuColors() {
    QWidget* bar = widgetOf(barMenu_);
    if (!bar) return;
    ColorSlotAccess access;
    for (ULONG id : ColorSlotIds()) {
        if (HasPaletteRole(id)) access.ids.push_back(id);
    }
    const HWND menu = barMenu_;
    access.query = [this, menu](ULONG id) { return queryPresParam(menu, id); };
    access.set = [this, menu](ULONG id, const std::string& value) { setPresParam(menu, id, value); };
    access.reset = [this, menu](ULONG id) { removePresParam(menu, id); };
    RunColorChooser(bar->window(), access);
}

}  // namespace pm::qt
