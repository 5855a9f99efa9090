// Icons on the items of the program's menus: looked up in the icon theme
// (or read from an image file) once per icon, size and scale, and drawn at
// the height of the menu's text in device pixels, so that they are crisp at
// any scale. Qt's own pixmap cache is off (see qt_backends.h), so the
// pixmaps made are kept here.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <string>
#include <tuple>

#include "pm/menu_icons.h"

namespace pm::qt {

class QtWindowService;

// Menus that show icons draw them at their text's height.
class MenuIconSizeStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

class MenuItemIcons : public MenuIconService {
  public:
    explicit MenuItemIcons(QtWindowService& windows) : windows_(windows) {}

    bool setMenuItemIcon(HWND menu, USHORT id, const std::string& icon) override;

    // The icon drawn `height` pixels high at `scale` device pixels a pixel;
    // null when there is no such icon.
    QIcon iconAt(const std::string& icon, int height, qreal scale);

  private:
    QtWindowService& windows_;
    MenuIconSizeStyle style_;
    std::map<std::tuple<std::string, int, qreal>, QIcon> drawn_;
};

}  // namespace pm::qt
