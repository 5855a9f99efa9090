// The program icon: a pennant on its pole, painted rather than shipped.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace pm::qt {

QPixmap ProgramPixmap(int size);
// Set on the bar and on the dialogs only: pop-up menus show no icon, so
// they are not sent one.
QIcon ProgramIcon();

}  // namespace pm::qt
