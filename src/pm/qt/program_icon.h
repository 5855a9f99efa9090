// The program icon: a pennant on its pole, painted rather than shipped.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace pm::qt {

QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

}  // namespace pm::qt
