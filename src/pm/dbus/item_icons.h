// The pictures a StatusNotifierItem offers, made into icons with every size
// bounded: pixmaps in the item's ARGB32 format (a(iiay), network byte
// order), and icon names looked up in the item's own theme folder, then the
// desktop's theme, or taken as a file's path.
#pragma once

#include <QDBusArgument>
#include <QIcon>
#include <QString>
#include <QVariant>

namespace pm::dbus {

// Side and count limits: an item that sends more is cut here, not shown whole.
inline constexpr int kMaxPixmapSide = 512;
inline constexpr int kMaxPixmaps = 16;

// The icon made of the pixmaps in `value` (an a(iiay)); null when none is valid.
QIcon IconFromPixmaps(const QVariant& value);
// The pixmaps of one already opened a(iiay) argument.
QIcon IconFromPixmapArgument(const QDBusArgument& argument);
QIcon IconFromName(const QString& name, const QString& themePath);

}  // namespace pm::dbus
