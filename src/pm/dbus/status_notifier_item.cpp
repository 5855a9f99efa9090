/*
 * Mirrors one remote tray item: it reads all its properties in a single call, turns them into
 * pictures, a tool tip and a menu, and sends clicks back as method calls. The constructor
 * subscribes to the change signals and starts the first fetch; each good reply goes through
 * take(), which replaces the stored state and emits changed(). shown() and icon() only read that
 * state, so they never touch the bus. A failed fetch leaves the last known state in place.
 */
#include "pm/dbus/status_notifier_item.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>

#include "pm/dbus/item_icons.h"
#include "pm/dbus/status_notifier_watcher.h"

namespace pm::dbus {
namespace {

constexpr int kCallTimeoutMs = 2000;
constexpr qsizetype kMaxToolTip = 1024;

// All of these lead to the same slot, since a fetch reads every property anyway; arguments such as
// NewStatus's string are not used.
const char* const kChangeSignals[] = {"NewIcon",   "NewAttentionIcon", "NewOverlayIcon",
                                      "NewStatus", "NewToolTip",       "NewTitle"};

// (sa(iiay)ss): icon name, pixmaps, title, text; the title and text shown.
QString ToolTipText(const QVariant& value) {
    if (!value.canConvert<QDBusArgument>()) return {};
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(sa(iiay)ss)")) return {};
    QString iconName, title, text;
    argument.beginStructure();
    argument >> iconName;
    // The icon is thrown away. The call is made to move the argument past the pixmaps, so that the
    // title is the next value read.
    IconFromPixmapArgument(argument);
    argument >> title >> text;
    argument.endStructure();
    // "Mail" and "3 new" give two lines, "Mail" above "3 new"; with an empty title the text stands
    // alone, without a leading line break.
    if (!text.isEmpty()) title += title.isEmpty() ? text : QLatin1Char('\n') + text;
    return title.left(kMaxToolTip);
}

QString MenuPath(const QVariant& value) {
    const QString path = value.value<QDBusObjectPath>().path();
    // Items without a menu may send one of these placeholder paths, which must not be opened as a
    // menu.
    if (path.isEmpty() || path == QLatin1String("/") || path == QLatin1String("/NO_DBUSMENU")) return {};
    return path;
}

}  // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, const QString& address, quint64 order, QObject* parent)
    : QObject(parent), bus_(bus), address_(address), order_(order) {
    // The address must contain a slash, as those made by ItemAddress do.
    // ":1.42/StatusNotifierItem" splits into ":1.42" and "/StatusNotifierItem"; the path keeps its
    // slash.
    const qsizetype slash = address.indexOf(QLatin1Char('/'));
    service_ = address.left(slash);
    path_ = address.mid(slash);
    for (const char* signal : kChangeSignals) {
        bus_.connect(service_, path_, QString::fromLatin1(kItemInterface), QString::fromLatin1(signal), this,
                     SLOT(fetch()));
    }
    // Comes after the signals are connected, so a change made during the first fetch asks for
    // another one.
    fetch();
}

StatusNotifierItem::~StatusNotifierItem() {
    for (const char* signal : kChangeSignals) {
        bus_.disconnect(service_, path_, QString::fromLatin1(kItemInterface), QString::fromLatin1(signal), this,
                        SLOT(fetch()));
    }
}

bool StatusNotifierItem::shown() const {
    // Either picture is enough, because icon() falls back from one to the other.
    return known_ && status_ != QLatin1String("Passive") && !(picture_.isNull() && attention_.isNull());
}

tray::TrayIcon StatusNotifierItem::icon() const {
    tray::TrayIcon icon;
    icon.key = address_;
    icon.order = order_;
    const bool attention = status_ == QLatin1String("NeedsAttention") && !attention_.isNull();
    // The condition is (attention || picture_.isNull()). The attention picture is used when the
    // item asks for attention and has one, or when there is no normal picture; otherwise the
    // normal one is used, even for NeedsAttention.
    icon.picture = attention || picture_.isNull() ? attention_ : picture_;
    icon.toolTip = toolTip_;
    return icon;
}

// One GetAll at a time: signals that come meanwhile ask for one more.
void StatusNotifierItem::fetch() {
    if (fetching_) {
        // Three signals during one fetch set this flag three times but lead to a single further
        // fetch, which reads the newest values.
        fetchAgain_ = true;
        return;
    }
    fetching_ = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service_, path_, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << QString::fromLatin1(kItemInterface);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // Must be cleared before fetch() is called below, or that call would only set fetchAgain_
        // and send nothing.
        fetching_ = false;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QVariant first = reply.arguments().first();
            if (first.canConvert<QDBusArgument>()) {
                const QDBusArgument argument = first.value<QDBusArgument>();
                // The signature is checked before the cast, so a reply of another shape is dropped
                // and the old state stays.
                if (argument.currentSignature() == QLatin1String("a{sv}")) take(qdbus_cast<QVariantMap>(argument));
            }
        }
        if (fetchAgain_) {
            fetchAgain_ = false;
            fetch();
        }
    });
}

// Each property is replaced, not merged: one absent from the reply reads as empty, which clears
// what an earlier reply had set.
void StatusNotifierItem::take(const QVariantMap& p) {
    const QString themePath = p.value(QStringLiteral("IconThemePath")).toString();
    status_ = p.value(QStringLiteral("Status")).toString();
    picture_ = IconFromName(p.value(QStringLiteral("IconName")).toString(), themePath);
    // Pixmaps are only a second choice, used when the name is empty or leads to no icon.
    if (picture_.isNull()) picture_ = IconFromPixmaps(p.value(QStringLiteral("IconPixmap")));
    attention_ = IconFromName(p.value(QStringLiteral("AttentionIconName")).toString(), themePath);
    if (attention_.isNull()) attention_ = IconFromPixmaps(p.value(QStringLiteral("AttentionIconPixmap")));
    toolTip_ = ToolTipText(p.value(QStringLiteral("ToolTip")));
    if (toolTip_.isEmpty()) toolTip_ = p.value(QStringLiteral("Title")).toString().left(kMaxToolTip);
    itemIsMenu_ = p.value(QStringLiteral("ItemIsMenu")).toBool();
    const QString menuPath = MenuPath(p.value(QStringLiteral("Menu")));
    if (menuPath.isEmpty()) {
        delete menu_;
        menu_ = nullptr;
    } else if (!menu_) {
        menu_ = new DBusMenu(bus_, service_, menuPath, this);
    }
    // Set before the signal, because listeners that ask shown() would otherwise still see the item
    // as hidden after its first reply.
    known_ = true;
    emit changed();
}

void StatusNotifierItem::click(const tray::TrayClickEvent& event) {
    const QPoint at = event.screenPos;
    switch (event.kind) {
        case tray::TrayClick::Primary:
            // An item that calls itself a menu but offers none still gets Activate. Only this call
            // asks for the menu as a fallback.
            if (itemIsMenu_ && menu_)
                showMenu(at);
            else
                call(QStringLiteral("Activate"), {at.x(), at.y()}, true);
            break;
        case tray::TrayClick::Middle:
            call(QStringLiteral("SecondaryActivate"), {at.x(), at.y()});
            break;
        case tray::TrayClick::Context:
            if (menu_)
                showMenu(at);
            else
                call(QStringLiteral("ContextMenu"), {at.x(), at.y()});
            break;
        case tray::TrayClick::Wheel:
            call(QStringLiteral("Scroll"),
                 {event.wheelDelta, event.horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")});
            break;
    }
}

// Never waits: a program that does not answer has its call time out. An
// item that refuses Activate shows its menu instead.
void StatusNotifierItem::call(const QString& method, const QVariantList& arguments, bool menuOnFailure) {
    QDBusMessage message = QDBusMessage::createMethodCall(service_, path_, QString::fromLatin1(kItemInterface), method);
    message.setArguments(arguments);
    QDBusPendingCall pending = bus_.asyncCall(message, kCallTimeoutMs);
    // The call has already been sent; without a fallback nobody needs its reply.
    if (!menuOnFailure) return;
    auto* watcher = new QDBusPendingCallWatcher(pending, this);
    // The menu's position is taken from the first two arguments, so menuOnFailure suits only
    // methods that begin with x and y.
    const QPoint at(arguments.value(0).toInt(), arguments.value(1).toInt());
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, at] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ErrorMessage) return;
        // Refused, not unanswered: a hung or vanished program gets no menu.
        const QDBusError::ErrorType error = QDBusError(reply).type();
        if (error != QDBusError::NoReply && error != QDBusError::Timeout && error != QDBusError::ServiceUnknown &&
            error != QDBusError::Disconnected)
            showMenu(at);
    });
}

void StatusNotifierItem::showMenu(QPoint screenPos) {
    // Does nothing without a menu, which the fallback after a refused Activate relies on. The menu
    // may also have gone while that call was pending.
    if (menu_) menu_->popup(screenPos);
}

}  // namespace pm::dbus
