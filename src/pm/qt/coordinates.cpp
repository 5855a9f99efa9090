#include "pm/qt/coordinates.h"

#include <QGuiApplication>
#include <QScreen>

namespace pm::qt {

QRect PrimaryScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// A rectangle covering PM rows y .. y + cy - 1 covers Qt rows
// H - y - cy .. H - 1 - y.
int ToQtTop(LONG y, LONG cy) {
    const QRect screen = PrimaryScreenRect();
    return screen.y() + screen.height() - (y + cy);
}

LONG ToPmBottom(int top, int height) {
    const QRect screen = PrimaryScreenRect();
    return LONG(screen.height() - (top - screen.y()) - height);
}

int ToQtLeft(LONG x) { return PrimaryScreenRect().x() + x; }

LONG ToPmLeft(int left) { return LONG(left - PrimaryScreenRect().x()); }

QPoint ToQtPoint(LONG x, LONG y) { return QPoint(ToQtLeft(x), ToQtTop(y, 1)); }

void ToPmPoint(const QPoint& point, LONG& x, LONG& y) {
    x = ToPmLeft(point.x());
    y = ToPmBottom(point.y(), 1);
}

}  // namespace pm::qt
