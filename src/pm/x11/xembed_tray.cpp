/*
 * Serves as a system tray for the X screen: it owns the tray selection through an invisible
 * window, takes in icon windows that other programs ask it to dock, and embeds them in the bar.
 * start() sets up the window and the event filter and claims the selection if nobody has it; from
 * then on nativeEventFilter() drives docking, loss of the selection and icons that vanish. An icon
 * is first only recorded and announced with iconsChanged; it is embedded when placed() is called
 * with its key and a rectangle. stop(), or another tray taking the selection, puts the icons back
 * on the root window.
 */
#include "pm/x11/xembed_tray.h"

#include <xcb/xfixes.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "pm/xcb/reply.h"

namespace pm::x11 {
namespace {

// Values from the system tray and XEmbed protocols. They belong to three separate fields (the
// opcode of a tray message, the XEmbed message code, the orientation property), so their being
// equal means nothing.
constexpr std::uint32_t kRequestDock = 0;
constexpr std::uint32_t kEmbeddedNotify = 0;
constexpr std::uint32_t kHorizontal = 0;
// More icons than a bar's end holds; a program docking in a loop stops here.
constexpr std::size_t kMaxIcons = 64;

// The window id in decimal, so 0x1400003 becomes "20971523". icons() hands this key out and
// placed() finds the icon again by it, so both must build it here.
QString KeyOf(xcb_window_t window) { return QString::number(window); }

}  // namespace

XEmbedTray::XEmbedTray(xcb::XServer* server) : server_(server) {}

// Calling stop() a second time does nothing, so an explicit stop() beforehand is fine.
XEmbedTray::~XEmbedTray() { stop(); }

// Screen number 0 gives the selection name _NET_SYSTEM_TRAY_S0. The other methods compare and send
// these atoms, so this runs before any of them are used.
void XEmbedTray::internAtoms() {
    // The tray of the first screen, the one the bar is on.
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber_);
    selection_ = server_->atom(name.c_str());
    opcode_ = server_->atom("_NET_SYSTEM_TRAY_OPCODE");
    orientation_ = server_->atom("_NET_SYSTEM_TRAY_ORIENTATION");
    visual_ = server_->atom("_NET_SYSTEM_TRAY_VISUAL");
    xembed_ = server_->atom("_XEMBED");
    manager_ = server_->ewmh.MANAGER;
}

// Without a server nothing starts, and started_ staying false keeps stop() and the event filter
// from touching the connection.
void XEmbedTray::start() {
    if (started_ || !server_) return;
    started_ = true;
    c_ = server_->connection();
    internAtoms();
    managerWindow_ = xcb_generate_id(c_);
    // Input-only and outside the screen: the window is never mapped and serves only to own the
    // selection, carry the tray properties and receive dock requests.
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, managerWindow_, server_->root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, managerWindow_, orientation_, XCB_ATOM_CARDINAL, 32, 1,
                        &kHorizontal);
    // With no 32-bit visual the property is left unset rather than written as 0.
    if (const xcb_visualid_t visual = argbVisual()) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, managerWindow_, visual_, XCB_ATOM_VISUALID, 32, 1, &visual);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Watching comes before the ownership check: an owner that leaves between the two is then
    // still reported, where the other order could miss it and leave the screen without a tray.
    watchSelectionOwner();
    // Another tray is there: it keeps its icons, and the bar waits its turn.
    claimIfFree();
    xcb_flush(c_);
}

void XEmbedTray::claimIfFree() {
    xcb::Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection_), nullptr));
    // A failed query counts as "not free", so the selection is not taken on a guess.
    if (owner && owner->owner == XCB_WINDOW_NONE) claim();
}

void XEmbedTray::stop() {
    if (!started_) return;
    started_ = false;
    // The filter goes first, so that events caused by the teardown below are not handled here. The
    // application object may already be gone when the destructor gets here.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    giveBackIcons();
    // Only when it is ours: clearing the selection unconditionally would take it away from another
    // tray.
    if (owns_) xcb_set_selection_owner(c_, XCB_WINDOW_NONE, selection_, XCB_CURRENT_TIME);
    owns_ = false;
    xcb_destroy_window(c_, managerWindow_);
    managerWindow_ = XCB_WINDOW_NONE;
    xcb_flush(c_);
    emit iconsChanged();
}

// XFixes says when the selection's owner changes or goes, so a tray that
// ends hands the icons on at once.
void XEmbedTray::watchSelectionOwner() {
    // xcb caches this data and keeps ownership of it, so it is not freed, unlike the replies.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c_, &xcb_xfixes_id);
    if (!extension || !extension->present) return;
    // XFixes wants the version agreed on before any other of its requests, so the answer is waited
    // for even though its content is not used.
    xcb::Reply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c_, xcb_xfixes_query_version(c_, 5, 0), nullptr));
    if (!version) return;
    // The server assigns extension event numbers at run time; the filter adds the XFixes event's
    // offset to this base to recognise it.
    xfixesEvent_ = extension->first_event;
    xcb_xfixes_select_selection_input(c_, managerWindow_, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
}

void XEmbedTray::claim() {
    xcb_set_selection_owner(c_, managerWindow_, selection_, XCB_CURRENT_TIME);
    // Setting the owner has no reply, and another program may claim the selection at the same
    // moment, so the server is asked who really holds it before the tray is announced.
    xcb::Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection_), nullptr));
    owns_ = owner && owner->owner == managerWindow_;
    if (!owns_) return;
    // Tray programs waiting for a tray hear of this one on the root.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = server_->root();
    message.type = manager_;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = selection_;
    message.data.data32[2] = managerWindow_;
    // The structure mask decides who gets the message: the clients that selected those events on
    // the root.
    xcb_send_event(c_, 0, server_->root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&message));
    xcb_flush(c_);
}

// Returns the first TrueColor visual of depth 32, or 0 when the screen has none.
xcb_visualid_t XEmbedTray::argbVisual() const {
    for (auto depths = xcb_screen_allowed_depths_iterator(&server_->screen()); depths.rem; xcb_depth_next(&depths)) {
        if (depths.data->depth != 32) continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) return visuals.data->visual_id;
        }
    }
    return 0;
}

// Unmapped and on the root, each icon's program docks it again when a
// tray comes.
void XEmbedTray::giveBackIcons() {
    for (const Icon& icon : icons_) giveBack(icon);
    icons_.clear();
    xcb_flush(c_);
}

// The order matters. Events are deselected first, so the unmap and reparent below do not come back
// as news about the icon. The icon leaves the container before that is destroyed, since destroying
// a window destroys its children too.
void XEmbedTray::giveBack(const Icon& icon) {
    const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c_, icon.window, XCB_CW_EVENT_MASK, &none);
    xcb_unmap_window(c_, icon.window);
    xcb_reparent_window(c_, icon.window, server_->root(), 0, 0);
    xcb_change_save_set(c_, XCB_SET_MODE_DELETE, icon.window);
    if (icon.container != XCB_WINDOW_NONE) xcb_destroy_window(c_, icon.container);
}

// Ignored while the selection is not ours, for a window already docked, and once 64 icons are
// held.
void XEmbedTray::dock(xcb_window_t window) {
    if (!owns_ || window == XCB_WINDOW_NONE || find(window) || icons_.size() >= kMaxIcons) return;
    // A window that is gone already is not taken; one that goes later is
    // dropped on its DestroyNotify.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The checked request waits for the server's verdict, so a dead window shows up here as an
    // error, which the caller has to free.
    xcb_generic_error_t* error =
        xcb_request_check(c_, xcb_change_window_attributes_checked(c_, window, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        return;
    }
    // Should the bar's connection end without stop(), the server moves windows in the save set out
    // of the bar's windows instead of destroying them along with the container.
    xcb_change_save_set(c_, XCB_SET_MODE_INSERT, window);
    // No container and an empty place until placed() is first called for it.
    icons_.push_back({window, tray::NextTrayOrder(), XCB_WINDOW_NONE, {}});
    emit iconsChanged();
}

// Puts an icon at a rectangle relative to barWindow. The first call builds the container and
// embeds the icon; later ones only move and resize, and do not look at barWindow. For a place of
// 24x24 at (700, 2), the container goes to (700, 2) and the icon to (0, 0) inside it, both 24x24.
void XEmbedTray::placed(const QString& key, quint32 barWindow, QRect place) {
    Icon* icon = nullptr;
    for (Icon& each : icons_) {
        if (KeyOf(each.window) == key) icon = &each;
    }
    // The key may name an icon that has gone meanwhile, and X refuses windows of zero width or
    // height. An unchanged place costs no requests.
    if (!icon || place.isEmpty() || icon->place == place) return;
    icon->place = place;
    const std::uint32_t side[] = {std::uint32_t(place.width()), std::uint32_t(place.height())};
    if (icon->container == XCB_WINDOW_NONE) {
        // The bar's own window for it, so that the toolkit never moves it.
        icon->container = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, icon->container, barWindow, std::int16_t(place.x()),
                          std::int16_t(place.y()), side[0], side[1], 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(c_, icon->container);
        // The ReparentNotify this causes names the container as parent, which is how the filter
        // tells it from a move made by someone else.
        xcb_reparent_window(c_, icon->window, icon->container, 0, 0);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = icon->window;
        message.type = xembed_;
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = kEmbeddedNotify;
        message.data.data32[3] = icon->container;
        // An empty event mask sends the message to the client that created the icon window.
        xcb_send_event(c_, 0, icon->window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    } else {
        const std::uint32_t geometry[] = {std::uint32_t(place.x()), std::uint32_t(place.y()), side[0], side[1]};
        xcb_configure_window(
            c_, icon->container,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, geometry);
    }
    const std::uint32_t geometry[] = {0, 0, side[0], side[1]};
    xcb_configure_window(c_, icon->window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_map_window(c_, icon->window);
    xcb_flush(c_);
}

// For icons already destroyed or moved elsewhere: unlike giveBack() it leaves the icon window
// alone and removes only the record and the container. iconsChanged is sent only if something was
// removed.
void XEmbedTray::forget(xcb_window_t window) {
    const auto before = icons_.size();
    std::erase_if(icons_, [&](const Icon& icon) {
        if (icon.window != window) return false;
        if (icon.container != XCB_WINDOW_NONE) xcb_destroy_window(c_, icon.container);
        return true;
    });
    xcb_flush(c_);
    if (icons_.size() != before) emit iconsChanged();
}

XEmbedTray::Icon* XEmbedTray::find(xcb_window_t window) {
    for (Icon& icon : icons_) {
        if (icon.window == window) return &icon;
    }
    return nullptr;
}

std::vector<tray::TrayIcon> XEmbedTray::icons() const {
    std::vector<tray::TrayIcon> shown;
    for (const Icon& icon : icons_) {
        tray::TrayIcon entry;
        entry.key = KeyOf(icon.window);
        entry.order = icon.order;
        entry.window = icon.window;
        shown.push_back(entry);
    }
    return shown;
}

// Sees the application's native events before Qt does; returning true keeps an event from Qt.
bool XEmbedTray::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!started_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events made with SendEvent. Dock requests come that way, as 161, and
    // masking gives 33, XCB_CLIENT_MESSAGE.
    const std::uint8_t type = event->response_type & 0x7f;
    switch (type) {
        case XCB_CLIENT_MESSAGE: {
            const auto* m = static_cast<const xcb_client_message_event_t*>(message);
            if (m->window != managerWindow_ || m->type != opcode_ || m->format != 32) return false;
            // The opcode is in the second field and the icon's window in the third. Other tray
            // opcodes are swallowed without effect.
            if (m->data.data32[1] == kRequestDock) dock(m->data.data32[2]);
            return true;
        }
        case XCB_SELECTION_CLEAR: {
            const auto* clear = static_cast<const xcb_selection_clear_event_t*>(message);
            if (clear->owner != managerWindow_ || clear->selection != selection_) return false;
            // Another tray took over: the icons go to it.
            owns_ = false;
            giveBackIcons();
            emit iconsChanged();
            return true;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
            if (find(destroyed->window)) forget(destroyed->window);
            return false;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* moved = static_cast<const xcb_reparent_notify_event_t*>(message);
            const Icon* icon = find(moved->window);
            // An icon not yet placed has no container, so its moves are ignored; a placed one
            // whose new parent is not its container has been taken away.
            if (icon && icon->container != XCB_WINDOW_NONE && moved->parent != icon->container) forget(moved->window);
            return false;
        }
        default:
            break;
    }
    // Outside the switch because the number is known only at run time. The notice about our own
    // claim finds owns_ set and is passed over; after another owner's change, claimIfFree() takes
    // the selection only if nobody holds it.
    if (xfixesEvent_ && type == xfixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
        if (notify->selection == selection_ && !owns_) claimIfFree();
    }
    return false;
}

}  // namespace pm::x11
