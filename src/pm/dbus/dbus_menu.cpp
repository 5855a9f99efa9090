/*
 * Shows a menu that another program describes over D-Bus. `popup` sends AboutToShow for the root,
 * and the end of that call starts `fetchLayout`, whose reply `ReadMenuEntry` turns into a tree of
 * `MenuEntry`. `show` and `fill` build a QMenu from the tree and connect its signals to
 * `sendEvent`. The tree is dropped once the menu is built, so the connections carry copies of the
 * ids. `fetching_` covers the wait for the layout and `open_` the life of the menu; between them
 * they keep a second menu from opening.
 */
#include "pm/dbus/dbus_menu.h"

#include <QActionGroup>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>

#include "pm/dbus/item_icons.h"

namespace pm::dbus {
namespace {

constexpr const char* kMenuInterface = "com.canonical.dbusmenu";
constexpr int kCallTimeoutMs = 2000;
constexpr qsizetype kMaxLabel = 256;
constexpr qsizetype kMaxIconBytes = 256 * 1024;

QDBusMessage MenuCall(const QString& service, const QString& path, const QString& method) {
    return QDBusMessage::createMethodCall(service, path, QString::fromLatin1(kMenuInterface), method);
}

// [["Control", "S"], ...]: the first chord, as Qt would write it.
QKeySequence ShortcutOf(const QVariant& value) {
    if (!value.canConvert<QDBusArgument>()) return {};
    const QDBusArgument argument = value.value<QDBusArgument>();
    // The signature is checked before reading, as the extraction below fits only an array of
    // string arrays.
    if (argument.currentSignature() != QLatin1String("aas")) return {};
    QList<QStringList> chords;
    argument >> chords;
    // A first chord of more than 8 keys gives no shortcut.
    if (chords.isEmpty() || chords.first().size() > 8) return {};
    QStringList keys;
    for (const QString& key : chords.first()) {
        if (key == QLatin1String("Control"))
            keys << QStringLiteral("Ctrl");
        else if (key == QLatin1String("Super"))
            keys << QStringLiteral("Meta");
        else
            keys << key.left(32);
    }
    // ["Control", "Shift", "S"] arrives here as "Ctrl+Shift+S".
    return QKeySequence::fromString(keys.join(QLatin1Char('+')));
}

QIcon IconOf(const QVariantMap& properties) {
    const QByteArray data = properties.value(QStringLiteral("icon-data")).toByteArray();
    // The byte limit applies before decoding and the side limit after it, when the size is known.
    // Data that fails either falls through to the icon's name.
    if (!data.isEmpty() && data.size() <= kMaxIconBytes) {
        const QImage image = QImage::fromData(data);
        if (!image.isNull() && image.width() <= kMaxPixmapSide && image.height() <= kMaxPixmapSide)
            return QIcon(QPixmap::fromImage(image));
    }
    const QString name = properties.value(QStringLiteral("icon-name")).toString();
    return name.isEmpty() ? QIcon() : IconFromName(name, {});
}

// A property that is absent takes `otherwise`, so the caller states the default.
bool Flag(const QVariantMap& properties, const char* name, bool otherwise) {
    const auto found = properties.find(QString::fromLatin1(name));
    return found == properties.end() ? otherwise : found->toBool();
}

}  // namespace

// `budget` is one count shared by the whole tree through the reference. Reading goes depth first,
// so a large early submenu uses up entries that later siblings would have had. A tree cut short
// still returns true.
bool ReadMenuEntry(const QDBusArgument& node, MenuEntry& entry, int depth, int& budget) {
    if (node.currentSignature() != QLatin1String("(ia{sv}av)")) return false;
    node.beginStructure();
    node >> entry.id >> entry.properties;
    node.beginArray();
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        // Skipped only after the child has been read: the read is what moves the array on, and
        // without it `atEnd` would never come true. The root is depth 0, so entries are kept down
        // to depth 12.
        if (depth >= kMaxMenuDepth || budget <= 0) continue;
        const QVariant value = child.variant();
        if (!value.canConvert<QDBusArgument>()) continue;
        MenuEntry read;
        // Counted before the child is read, so one that turns out to be no layout node costs an
        // entry too.
        --budget;
        if (ReadMenuEntry(value.value<QDBusArgument>(), read, depth + 1, budget))
            entry.children.push_back(std::move(read));
    }
    node.endArray();
    node.endStructure();
    return true;
}

// "_Save & Quit__now" becomes "&Save && Quit_now": the single underscore marks the mnemonic, the
// ampersand is doubled to stay literal, and the pair gives one underscore.
QString MenuLabelToQt(const QString& label) {
    QString text;
    // The cut applies to the source text; doubled ampersands can make the result longer, up to 512
    // characters.
    const QString cut = label.left(kMaxLabel);
    for (qsizetype k = 0; k < cut.size(); ++k) {
        const QChar c = cut[k];
        if (c == QLatin1Char('&')) {
            text += QStringLiteral("&&");
        } else if (c == QLatin1Char('_')) {
            if (k + 1 < cut.size() && cut[k + 1] == QLatin1Char('_')) {
                text += QLatin1Char('_');
                // Steps over the second underscore, which would otherwise be read as a mnemonic.
                ++k;
            } else {
                text += QLatin1Char('&');
            }
        } else {
            text += c;
        }
    }
    return text;
}

DBusMenu::DBusMenu(QDBusConnection bus, QString service, QString path, QObject* parent)
    : QObject(parent), bus_(bus), service_(std::move(service)), path_(std::move(path)) {}

// The menu has no parent to delete it. `open_` is null if it has already gone, and deleting null
// does nothing.
DBusMenu::~DBusMenu() { delete open_.data(); }

void DBusMenu::popup(QPoint screenPos) {
    if (open_ || fetching_) return;
    fetching_ = true;
    // The program may fill its menu in now; the layout is asked for once it
    // answers, or has not within the timeout.
    QDBusMessage call = MenuCall(service_, path_, QStringLiteral("AboutToShow"));
    call << 0;
    // As a child of this object the watcher goes with it, so no callback runs after destruction.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, screenPos] {
        watcher->deleteLater();
        // The reply is not looked at: an error or a timeout leads on to the layout as well. The
        // two calls together can take up to 4000 ms.
        fetchLayout(screenPos);
    });
}

void DBusMenu::fetchLayout(QPoint screenPos) {
    QDBusMessage call = MenuCall(service_, path_, QStringLiteral("GetLayout"));
    // Parent 0 is the root, depth -1 asks for all levels, and the empty list asks for all
    // properties.
    call << 0 << -1 << QStringList();
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, screenPos] {
        watcher->deleteLater();
        // Cleared ahead of the early returns, or one failed fetch would block every later `popup`.
        fetching_ = false;
        const QDBusMessage reply = watcher->reply();
        // The layout is the second value of the reply, after its revision number.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) return;
        const QVariant layout = reply.arguments().at(1);
        if (!layout.canConvert<QDBusArgument>()) return;
        MenuEntry root;
        int budget = kMaxMenuItems;
        if (ReadMenuEntry(layout.value<QDBusArgument>(), root, 0, budget)) show(root, screenPos);
    });
}

void DBusMenu::show(const MenuEntry& root, QPoint screenPos) {
    if (root.children.empty()) return;
    auto* menu = new QMenu;
    // Closing deletes the menu, which resets `open_` to null and lets `popup` work again.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fill(menu, root);
    connect(menu, &QMenu::aboutToHide, this, [this, id = root.id] { sendEvent(id, QStringLiteral("closed")); });
    open_ = menu;
    sendEvent(root.id, QStringLiteral("opened"));
    const qreal scale = qApp->devicePixelRatio();
    // X pixels become Qt's logical ones: at a scale of 1.5 the point (300, 150) becomes (200,
    // 100).
    menu->popup(QPoint(qRound(screenPos.x() / scale), qRound(screenPos.y() / scale)));
}

void DBusMenu::fill(QMenu* menu, const MenuEntry& entry) {
    // Radio entries in a run share one exclusive group. A separator or an entry without a toggle
    // ends the run, and the next radio entry starts a new group.
    QActionGroup* radios = nullptr;
    for (const MenuEntry& child : entry.children) {
        const QVariantMap& p = child.properties;
        if (!Flag(p, "visible", true)) continue;
        if (p.value(QStringLiteral("type")).toString() == QLatin1String("separator")) {
            menu->addSeparator();
            radios = nullptr;
            continue;
        }
        QAction* action = menu->addAction(MenuLabelToQt(p.value(QStringLiteral("label")).toString()));
        action->setEnabled(Flag(p, "enabled", true));
        action->setIcon(IconOf(p));
        action->setShortcut(ShortcutOf(p.value(QStringLiteral("shortcut"))));
        const QString toggle = p.value(QStringLiteral("toggle-type")).toString();
        if (toggle == QLatin1String("checkmark") || toggle == QLatin1String("radio")) {
            action->setCheckable(true);
            // Any state other than 1 shows as unchecked.
            action->setChecked(p.value(QStringLiteral("toggle-state")).toInt() == 1);
            if (toggle == QLatin1String("radio")) {
                if (!radios) radios = new QActionGroup(menu);
                radios->addAction(action);
            }
        } else {
            radios = nullptr;
        }
        // An entry may declare a submenu while it has no children yet; it still gets one.
        const bool submenu = !child.children.empty() ||
                             p.value(QStringLiteral("children-display")).toString() == QLatin1String("submenu");
        if (submenu) {
            auto* sub = new QMenu(menu);
            fill(sub, child);
            action->setMenu(sub);
            connect(sub, &QMenu::aboutToShow, this, [this, id = child.id] {
                aboutToShow(id);
                sendEvent(id, QStringLiteral("opened"));
            });
            connect(sub, &QMenu::aboutToHide, this, [this, id = child.id] { sendEvent(id, QStringLiteral("closed")); });
            // An action that opens a submenu sends no "clicked" event.
            continue;
        }
        connect(action, &QAction::triggered, this, [this, id = child.id] { sendEvent(id, QStringLiteral("clicked")); });
    }
}

void DBusMenu::sendEvent(int id, const QString& eventId) {
    QDBusMessage call = MenuCall(service_, path_, QStringLiteral("Event"));
    // The empty string is wrapped so that it travels as a variant, the type the Event method takes
    // for its data.
    call << id << eventId << QVariant::fromValue(QDBusVariant(QString())) << uint(QDateTime::currentSecsSinceEpoch());
    // An event to a program that has ended must not make the bus start it again.
    call.setAutoStartService(false);
    bus_.asyncCall(call, kCallTimeoutMs);
}

// Used for submenus; unlike the call in `popup`, nothing waits for the answer.
void DBusMenu::aboutToShow(int id) {
    QDBusMessage call = MenuCall(service_, path_, QStringLiteral("AboutToShow"));
    call << id;
    bus_.asyncCall(call, kCallTimeoutMs);
}

}  // namespace pm::dbus
