#include "pm/x11/x11_desktop_background.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <optional>
#include <vector>

#include "pm/x11/picture_worker.h"
#include "pm/x11/root_picture.h"
#include "pm/x11/root_pixmap.h"
#include "pm/xcb/qt_display.h"
#include "pm/xcb/x_server.h"

namespace pm::x11 {

namespace {

using pm::xcb::XServer;

// The primary screen's place within the root, in the root's pixels.
QRect PrimaryScreen(QSize root) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return QRect(QPoint(0, 0), root);
    const qreal ratio = primary->devicePixelRatio();
    const QRect logical = primary->geometry();
    return QRect(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                 QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
}

// The bar's picture on the root: its pixmap, and the connection that made it,
// kept open so that its slot on the server (and with it the pixmap's id)
// stays the bar's; it keeps the pixmap when it closes, at the program's end.
struct BarPicture {
    std::unique_ptr<XServer> owner;
    xcb_pixmap_t pixmap = XCB_NONE;

    // The root still shows it: a setter that came after has either shown
    // its own or, the setroot way, killed the connection that owned it.
    bool shownOn(const RootPicture& now) const {
        if (!owner || pixmap == XCB_NONE || now.shown != pixmap) return false;
        Sync(*owner);
        return xcb_connection_has_error(owner->connection()) == 0;
    }
    // Frees the pixmap (when its connection still can) and lets go.
    void release() {
        if (owner && xcb_connection_has_error(owner->connection()) == 0) {
            xcb_free_pixmap(owner->connection(), pixmap);
            Sync(*owner);
        }
        owner.reset();
        pixmap = XCB_NONE;
    }
};

class X11DesktopBackground final : public pm::DesktopBackgroundService {
  public:
    X11DesktopBackground() : worker_(PictureDeadline()) {}
    ~X11DesktopBackground() override {
        worker_.giveUp();
        removeNow();
    }

    pm::BackgroundOutcome setDesktopBackground(const DESKTOP& desktop, pm::BackgroundShown shown) override {
        if (desktop.fl & SDT_DESTROY) {
            worker_.giveUp();
            removalPending_ = true;
            QTimer::singleShot(0, &context_, [this] { removeNow(); });
            return pm::BackgroundOutcome::Done;
        }
        return startDrawing(desktop, std::move(shown));
    }

  private:
    // The picture is read and drawn on the worker's thread; the root is
    // changed here once it is ready. A removal asked just before waits for
    // it: the new picture replaces the old, or the old stays.
    pm::BackgroundOutcome startDrawing(const DESKTOP& desktop, pm::BackgroundShown shown) {
        std::unique_ptr<XServer> server = XServer::OnOwnConnection();
        if (!server) return pm::BackgroundOutcome::NoDesktop;
        const QSize root(server->screen().width_in_pixels, server->screen().height_in_pixels);
        worker_.start(desktop, root, PrimaryScreen(root), [this, shown](std::optional<QImage> picture) {
            const pm::BackgroundOutcome outcome =
                picture && !picture->isNull() ? show(*picture) : pm::BackgroundOutcome::FileNotLoaded;
            // What the desktop shows stays when the picture could not be shown.
            removalPending_ = false;
            if (shown) shown(outcome);
        });
        return pm::BackgroundOutcome::Pending;
    }

    pm::BackgroundOutcome show(const QImage& picture) {
        std::unique_ptr<XServer> server = XServer::OnOwnConnection();
        if (!server) return pm::BackgroundOutcome::FileNotLoaded;
        const RootPictureAtoms atoms = RootPictureAtomsOf(*server);
        const RootPicture now = ReadRootPicture(*server, atoms);
        const bool replacing = shown_.shownOn(now);
        if (!replacing) findWhatTheBarCovers(*server, atoms, now);

        const xcb_pixmap_t pixmap = PixmapOfImage(server->connection(), server->screen(), picture);
        if (pixmap == XCB_NONE) return pm::BackgroundOutcome::FileNotLoaded;
        ShowOnRoot(*server, atoms, {pixmap, pixmap});
        const std::uint32_t record[] = {pixmap, covered_.shown, covered_.freeable};
        xcb_change_property(server->connection(), XCB_PROP_MODE_REPLACE, server->root(), atoms.barPicture,
                            XCB_ATOM_PIXMAP, 32, 3, record);
        xcb_set_close_down_mode(server->connection(), XCB_CLOSE_DOWN_RETAIN_PERMANENT);
        if (!replacing) freeEarlierRunsPicture(*server, now);
        Sync(*server);
        shown_.release();
        shown_ = {std::move(server), pixmap};
        return pm::BackgroundOutcome::Done;
    }

    // What the root shows before the bar's picture goes up. A picture of
    // the bar's from an earlier run, still shown, is not: what it covered is.
    void findWhatTheBarCovers(const XServer& server, const RootPictureAtoms& atoms, const RootPicture& now) {
        shown_.release();
        covered_ = now;
        earlierRun_ = XCB_NONE;
        const std::vector<std::uint32_t> barRecord = RootLongs(server, atoms.barPicture, 3);
        if (now.shown != XCB_NONE && ValueAt(barRecord) == now.shown) {
            earlierRun_ = now.shown;
            covered_ = {ValueAt(barRecord, 1), ValueAt(barRecord, 2)};
        }
        if (!Usable(server, covered_.shown)) covered_ = {};
    }

    // An earlier run's picture was left on a closed connection; freed the
    // setroot way, while the root still names it as freeable.
    void freeEarlierRunsPicture(const XServer& server, const RootPicture& before) {
        if (earlierRun_ != XCB_NONE && before.freeable == earlierRun_)
            xcb_kill_client(server.connection(), earlierRun_);
        earlierRun_ = XCB_NONE;
    }

    void removeNow() {
        // A picture being read decides when it is ready.
        if (!removalPending_ || worker_.drawing()) return;
        removalPending_ = false;
        if (!shown_.owner) return;
        std::unique_ptr<XServer> server = XServer::OnOwnConnection();
        if (server) {
            const RootPictureAtoms atoms = RootPictureAtomsOf(*server);
            // Another setter's picture since is left alone.
            if (shown_.shownOn(ReadRootPicture(*server, atoms))) {
                ShowOnRoot(*server, atoms, Usable(*server, covered_.shown) ? covered_ : RootPicture{});
                xcb_delete_property(server->connection(), server->root(), atoms.barPicture);
                Sync(*server);
            }
        }
        shown_.release();
        covered_ = {};
    }

    QObject context_;  // the pending removal's timer goes with the backend
    bool removalPending_ = false;
    PictureWorker worker_;
    BarPicture shown_;                    // the bar's picture on the root
    RootPicture covered_;                 // what it covers
    xcb_pixmap_t earlierRun_ = XCB_NONE;  // an earlier run's picture, shown until this one
};

class NoXServerDesktopBackground final : public pm::DesktopBackgroundService {
  public:
    explicit NoXServerDesktopBackground(pm::xcb::QtDisplay& display) : display_(display) {}
    pm::BackgroundOutcome setDesktopBackground(const DESKTOP&, pm::BackgroundShown) override {
        display_.sayNoXServerOnce();
        return pm::BackgroundOutcome::NoDesktop;
    }

  private:
    pm::xcb::QtDisplay& display_;
};

}  // namespace

std::unique_ptr<pm::DesktopBackgroundService> OpenDesktopBackground(pm::xcb::QtDisplay& display) {
    if (!display.server()) return std::make_unique<NoXServerDesktopBackground>(display);
    return std::make_unique<X11DesktopBackground>();
}

}  // namespace pm::x11
