// A tray item's com.canonical.dbusmenu menu, shown as a Qt menu: its layout
// is fetched afresh at every opening (asynchronously, with a timeout, cut
// to a bounded depth and count), and AboutToShow and the opened, clicked
// and closed events go back as the protocol has them.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariantMap>
#include <vector>

namespace pm::dbus {

inline constexpr int kMaxMenuDepth = 12;
inline constexpr int kMaxMenuItems = 1000;

// One entry of a layout, as read from the (ia{sv}av) tree.
struct MenuEntry {
    int id = 0;
    QVariantMap properties;
    std::vector<MenuEntry> children;
};

// Reads a layout node, keeping at most `budget` entries (counted down)
// and `kMaxMenuDepth` levels; false when it is not a layout node.
bool ReadMenuEntry(const QDBusArgument& node, MenuEntry& entry, int depth, int& budget);

// dbusmenu's "_" mnemonics (and "__" for an underscore) in Qt's "&" form.
QString MenuLabelToQt(const QString& label);

class DBusMenu : public QObject {
  public:
    DBusMenu(QDBusConnection bus, QString service, QString path, QObject* parent = nullptr);
    ~DBusMenu() override;
    // Opens the menu at a point of the screen (X pixels), unless it is open
    // already or its layout is on its way.
    void popup(QPoint screenPos);
    QMenu* openMenu() const { return open_; }

  private:
    void fetchLayout(QPoint screenPos);
    void show(const MenuEntry& root, QPoint screenPos);
    void fill(QMenu* menu, const MenuEntry& entry);
    void sendEvent(int id, const QString& eventId);
    void aboutToShow(int id);

    QDBusConnection bus_;
    QString service_;
    QString path_;
    QPointer<QMenu> open_;
    bool fetching_ = false;
};

}  // namespace pm::dbus
