/*
 * Puts icons on menu items by finding the item's action, drawing the icon at the menu's text
 * height and keeping the result for later calls. The proxy style reports that same height to Qt as
 * the icon size, so drawing and layout agree.
 */
#include "pm/qt/menu_item_icons.h"

#include <QMenu>

#include "pm/qt/pm_menu.h"
#include "pm/qt/qt_window_service.h"

namespace pm::qt {

int MenuIconSizeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_SmallIconSize && qobject_cast<const QMenu*>(widget)) return widget->fontMetrics().height();
    return QProxyStyle::pixelMetric(metric, option, widget);
}

namespace {

// Where a desktop without a platform theme of its own (a bare window
// manager, or no display) keeps its icons: Qt then looks nowhere.
void SearchTheDesktopsIconFolders() {
    // A static initialiser runs this once per process; the paths Qt already has are kept and only
    // extended.
    static const bool searched = [] {
        QStringList themes = QIcon::themeSearchPaths();
        QStringList pixmaps = QIcon::fallbackSearchPaths();
        const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
        QString dataHome = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
        if (dataHome.isEmpty()) dataHome = home + QStringLiteral("/.local/share");
        QString dataDirs = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"));
        if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
        QStringList folders = {dataHome};
        folders += dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!home.isEmpty() && !themes.contains(home + QStringLiteral("/.icons")))
            themes += home + QStringLiteral("/.icons");
        for (const QString& folder : folders) {
            if (!themes.contains(folder + QStringLiteral("/icons"))) themes += folder + QStringLiteral("/icons");
            if (!pixmaps.contains(folder + QStringLiteral("/pixmaps"))) pixmaps += folder + QStringLiteral("/pixmaps");
        }
        QIcon::setThemeSearchPaths(themes);
        QIcon::setFallbackSearchPaths(pixmaps);
        // Only an empty name is filled in, so a theme that is already set stays.
        if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("hicolor"));
        if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
        return true;
    }();
    (void)searched;
}

}  // namespace

QIcon MenuItemIcons::iconAt(const std::string& icon, int height, qreal scale) {
    SearchTheDesktopsIconFolders();
    const auto key = std::make_tuple(icon, height, scale);
    // The scale is part of the key, so a menu moved to a screen of another scale gets a newly
    // drawn pixmap.
    if (auto known = drawn_.find(key); known != drawn_.end()) return known->second;
    const QString name = QString::fromStdString(icon);
    const QIcon source = name.startsWith(QLatin1Char('/')) ? QIcon(name) : QIcon::fromTheme(name);
    QIcon drawn;
    if (!source.isNull()) {
        const QPixmap pixmap = source.pixmap(QSize(height, height), scale);
        if (!pixmap.isNull()) drawn.addPixmap(pixmap);
    }
    // A failed lookup is stored too, as a null icon: a missing icon is searched for once, and one
    // installed later is not noticed while this object lives.
    return drawn_[key] = drawn;
}

bool MenuItemIcons::setMenuItemIcon(HWND menu, USHORT id, const std::string& icon) {
    auto* pulldown = qobject_cast<QMenu*>(windows_.widgetOf(menu));
    if (!pulldown) return false;
    for (QAction* action : pulldown->actions()) {
        auto* item = dynamic_cast<PmMenuAction*>(action);
        // Actions of other types carry no id and are passed over; the first item with the id is
        // the one changed.
        if (!item || item->id != id) continue;
        if (icon.empty()) {
            item->setIcon({});
            return true;
        }
        // setStyle() does not take ownership, so style_ has to outlive the menus that use it. It
        // is set only once, as a new style makes the menu polish itself again.
        if (pulldown->style() != &style_) pulldown->setStyle(&style_);
        const QIcon drawn = iconAt(icon, pulldown->fontMetrics().height(), pulldown->devicePixelRatio());
        item->setIcon(drawn);
        // When the icon is not found the item has just lost its former icon as well.
        return !drawn.isNull();
    }
    return false;
}

}  // namespace pm::qt
