// Tray programs that send nonsense, hang or leave mid-call, served by hand
// on a second connection to a private bus: the host bounds what it takes
// and never waits for them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>
#include <chrono>
#include <functional>

#include "pm/dbus/dbus_menu.h"
#include "pm/dbus/item_icons.h"
#include "pm/dbus/status_notifier_host.h"
#include "support/private_bus.h"
#include "support/test_environment.h"

// One icon picture as it goes over the bus: width, height and raw bytes. Nothing ties the length
// of the bytes to the two sizes, which lets a test claim a picture far larger than the data it
// sends.
struct HostilePixmap {
    int width = 0, height = 0;
    QByteArray bytes;
};
Q_DECLARE_METATYPE(HostilePixmap)

struct HostileLayout {
    // One menu entry with its submenu entries, nested by value. Children are copied when appended,
    // so a tree has to be built from the inside out.
    int id = 0;
    QVariantMap properties;
    QList<HostileLayout> children;
};
Q_DECLARE_METATYPE(HostileLayout)

QDBusArgument& operator<<(QDBusArgument& argument, const HostilePixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}
// Registering a type with QtDBus requires a reading operator too. These tests only send the type,
// so this one reads nothing and leaves the pixmap as it was.
const QDBusArgument& operator>>(const QDBusArgument& argument, HostilePixmap&) { return argument; }

QDBusArgument& operator<<(QDBusArgument& argument, const HostileLayout& layout) {
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // A D-Bus signature cannot describe a type that contains itself, so the children go as an
    // array of variants. Marshalling each variant comes back to this operator for the child, down
    // to an entry without children, which writes an empty array.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const HostileLayout& child : layout.children) argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, HostileLayout&) { return argument; }

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// Runs the event loop until `done` holds, and returns false if the timeout passes first. The
// condition is tested before the clock, so one that already holds succeeds at once; it may be
// called many times and should have no side effects.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return false;
        // The host and the served items work through this thread's events, so a plain sleep would
        // leave their calls undelivered.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

HostileLayout Label(int id, const QString& text) {
    HostileLayout entry;
    entry.id = id;
    entry.properties[QStringLiteral("label")] = text;
    return entry;
}

// An item whose icon claims a picture of 100,000 x 100,000 pixels beside a
// valid 8 x 8 one, and whose menu is 2,000 entries wide and 16 levels deep (about as deep as
// D-Bus lets a message nest).
// With `hangs`, it answers nothing at all.
class HostileItem : public QDBusVirtualObject {
  public:
    // Read at every call, so a test can let an item answer at first and fall silent later.
    bool hangs = false;
    int menuOpenings = 0;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (hangs) {
            // The caller gets neither a reply nor an error, so the call ends by the caller's own
            // timeout or by this program leaving the bus.
            message.setDelayedReply(true);  // and never answered
            return true;
        }
        if (message.member() == QLatin1String("GetAll")) {
            connection.send(message.createReply(QVariant::fromValue(properties())));
            return true;
        }
        if (message.member() == QLatin1String("AboutToShow")) {
            ++menuOpenings;
            // False tells the caller that the layout needs no refresh before it is shown.
            connection.send(message.createReply(false));
            return true;
        }
        if (message.member() == QLatin1String("GetLayout")) {
            // The reply is the layout's revision, an unsigned 0, followed by the root entry.
            connection.send(message.createReply(QVariantList{0u, QVariant::fromValue(layout())}));
            return true;
        }
        connection.send(message.createReply());
        return true;
    }

  private:
    static QVariantMap properties() {
        // At four bytes a pixel the first picture would need 40,000,000,000 bytes, but 16 are
        // sent. The second is consistent: 8 x 8 x 4 = 256 bytes.
        QList<HostilePixmap> pixmaps{{100000, 100000, QByteArray(16, 'x')}, {8, 8, QByteArray(8 * 8 * 4, '\xff')}};
        // Brings the list to 42 pictures, so their number is tested as well as their size.
        for (int k = 0; k < 40; ++k) pixmaps.append({4, 4, QByteArray(4 * 4 * 4, '\x7f')});
        QVariantMap p;
        p[QStringLiteral("Status")] = QStringLiteral("Active");
        p[QStringLiteral("IconPixmap")] = QVariant::fromValue(pixmaps);
        p[QStringLiteral("IconThemePath")] = QStringLiteral("/");
        p[QStringLiteral("IconName")] = QStringLiteral("no-such-icon-anywhere");
        p[QStringLiteral("Title")] = QString(100000, QLatin1Char('t'));
        p[QStringLiteral("Menu")] = QVariant::fromValue(QDBusObjectPath(QStringLiteral("/Menu")));
        return p;
    }
    static HostileLayout layout() {
        HostileLayout root = Label(0, {});
        for (int k = 1; k <= 2000; ++k) root.children.append(Label(k, QStringLiteral("wide %1").arg(k)));
        HostileLayout deep = Label(9000, QStringLiteral("deepest"));
        // Wraps the innermost entry 15 times, which gives 16 levels below the root. The outermost
        // has id 8014 and the innermost 9000, clear of the wide entries' 1 to 2000.
        for (int level = 0; level < 15; ++level) {
            HostileLayout outer = Label(8000 + level, QStringLiteral("level"));
            outer.children.append(deep);
            deep = outer;
        }
        // Placed first, so that a reader taking entries in order reaches the nested levels before
        // the wide ones use up a limit on the count.
        root.children.prepend(deep);
        return root;
    }
};

// Runs a host on a private bus and lets a test add tray programs to it, each on a connection of
// its own.
class HostileItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PENNANT_REQUIRE_SERVICE(bus.unavailable().empty(), bus.unavailable());
        qDBusRegisterMetaType<HostilePixmap>();
        qDBusRegisterMetaType<QList<HostilePixmap>>();
        qDBusRegisterMetaType<HostileLayout>();
        host = std::make_unique<pm::dbus::StatusNotifierHost>(QString::fromStdString(bus.address()));
        host->start();
        // The host must own the watcher's name before serve() sends a registration to it; sent
        // earlier, the registration could find nobody there.
        ASSERT_TRUE(WaitFor([&] { return host->runsWatcher(); }));
    }
    void TearDown() override {
        // The host goes first, while the bus is still running: `bus` is a member and outlives
        // TearDown.
        host.reset();
        for (const QString& name : programs) QDBusConnection::disconnectFromBus(name);
    }
    // A tray program of its own on the bus, serving `item`.
    QDBusConnection serve(HostileItem& item) {
        // Connection names must differ within the process, so they are numbered: hostile-0, then
        // hostile-1. The list also tells TearDown what to disconnect.
        const QString name = QStringLiteral("hostile-%1").arg(programs.size());
        programs.append(name);
        QDBusConnection program = QDBusConnection::connectToBus(QString::fromStdString(bus.address()), name);
        program.registerVirtualObject(QStringLiteral("/StatusNotifierItem"), &item);
        program.registerVirtualObject(QStringLiteral("/Menu"), &item);
        QDBusMessage registration = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
            QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("RegisterStatusNotifierItem"));
        registration << QStringLiteral("/StatusNotifierItem");
        // Must not block: the watcher that answers runs on this same thread, and could not reply
        // while the thread waited here.
        program.asyncCall(registration);
        return program;
    }

    PrivateBus bus;
    std::unique_ptr<pm::dbus::StatusNotifierHost> host;
    QStringList programs;
};

// Counts the menu itself as one level, so a menu without submenus gives 1.
int Depth(QMenu* menu) {
    int deepest = 0;
    for (QAction* action : menu->actions()) {
        if (action->menu()) deepest = std::max(deepest, Depth(action->menu()));
    }
    return deepest + 1;
}

int Entries(QMenu* menu) {
    int count = 0;
    for (QAction* action : menu->actions()) count += 1 + (action->menu() ? Entries(action->menu()) : 0);
    return count;
}

TEST_F(HostileItemTest, HugePicturesAndMenusAreCutToTheirBounds) {
    HostileItem item;
    serve(item);
    ASSERT_TRUE(WaitFor([&] { return host->icons().size() == 1; }));
    const pm::dbus::StatusNotifierItem* shown = host->item(host->icons().front().key);
    ASSERT_NE(shown, nullptr);
    const QList<QSize> sizes = host->icons().front().picture.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(8, 8)));
    EXPECT_FALSE(sizes.contains(QSize(100000, 100000)));
    EXPECT_LE(sizes.size(), pm::dbus::kMaxPixmaps);
    EXPECT_LE(host->icons().front().toolTip.size(), 1024);

    ASSERT_NE(shown->menu(), nullptr);
    shown->menu()->popup(QPoint(10, 10));
    // The menu opens after its layout has been fetched from the program, so popup() alone does not
    // make openMenu() valid.
    ASSERT_TRUE(WaitFor([&] { return shown->menu()->openMenu() != nullptr; }));
    QMenu* menu = shown->menu()->openMenu();
    EXPECT_LE(Entries(menu), pm::dbus::kMaxMenuItems);
    EXPECT_LE(Depth(menu), pm::dbus::kMaxMenuDepth + 1);
    EXPECT_GT(Depth(menu), 3) << "the levels within the bound are kept";
    EXPECT_EQ(item.menuOpenings, 1);
    menu->close();
}

TEST_F(HostileItemTest, AProgramThatHangsOrLeavesMidCallHoldsNothingUp) {
    HostileItem hung;
    hung.hangs = true;
    serve(hung);
    HostileItem answering;
    serve(answering);
    // The hung one's fetch is still waiting while the other is shown.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitFor([&] { return host->icons().size() == 1; }));
    EXPECT_LT(clock.elapsed(), 1500) << "the answering program waited behind the hung one";

    // The answering program leaves while its menu is being fetched.
    pm::dbus::StatusNotifierItem* shown = host->item(host->icons().front().key);
    ASSERT_NE(shown, nullptr);
    // Switched before popup(), so the calls that popup() leads to are left open when the program
    // disconnects.
    answering.hangs = true;
    shown->menu()->popup(QPoint(10, 10));
    // The last name belongs to `answering`, which was served second. A connection closes when no
    // QDBusConnection refers to it any more, which is why the one returned by serve() is not kept.
    QDBusConnection::disconnectFromBus(programs.last());
    EXPECT_TRUE(WaitFor([&] { return host->icons().empty(); }));
    // The hung one's call times out; nothing is shown for it.
    WaitFor([] { return false; }, 2500ms);
    EXPECT_TRUE(host->icons().empty());
}

}  // namespace
}  // namespace pennant::test
