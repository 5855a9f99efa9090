// PM coordinates (origin at the bottom left of the primary screen, y upwards)
// and Qt's (origin at the top left of the virtual desktop, y downwards). The
// conversion happens here and nowhere else.
#pragma once

#include <QPoint>
#include <QRect>

#include "pm/types.h"

namespace pm::qt {

QRect PrimaryScreenRect();

// The Qt top edge of a rectangle whose PM bottom edge is `y` and height `cy`.
int ToQtTop(LONG y, LONG cy);
// The PM bottom edge of a rectangle given by its Qt top edge and height.
LONG ToPmBottom(int top, int height);
int ToQtLeft(LONG x);
LONG ToPmLeft(int left);

QPoint ToQtPoint(LONG x, LONG y);
void ToPmPoint(const QPoint& point, LONG& x, LONG& y);

}  // namespace pm::qt
