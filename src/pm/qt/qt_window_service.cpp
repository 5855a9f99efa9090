/*
 * Maps PM-style window handles onto Qt widgets: a call looks its HWND up in registry_, then acts
 * on the entry's widget or window procedure. Posted messages wait in pump_ and come back through
 * deliverPosted to sendMsg, which calls the procedure directly. The built-in frame and menu bar
 * procedures pass commands and close requests on to the client. A close that reaches defWindowProc
 * becomes WM_QUIT, which ends the message loop and any modal dialogs. Timers are keyed by handle
 * and id, so forgetWindow must run for a window that goes.
 */
#include "pm/qt/qt_window_service.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>

#include "pm/qt/bar_frame.h"
#include "pm/qt/control_text.h"
#include "pm/qt/coordinates.h"
#include "pm/qt/pm_dialog.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/pm_text.h"
#include "pm/qt/window_attention.h"
#include "pm/services.h"

namespace pm::qt {

QtWindowService::QtWindowService()
    : pump_([this](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { deliverPosted(hwnd, msg, mp1, mp2); }) {
    pump_.onQuit = [this] { endModalLoops(); };
}

QtWindowService::~QtWindowService() {
    // Pointers in retiredTimers_ and owned_ turn null when Qt or destroyWindow has already deleted
    // the object, and deleting null does nothing, so nothing is deleted twice here.
    for (auto& [key, timer] : timers_) delete timer;
    timers_.clear();
    for (QPointer<QTimer>& timer : retiredTimers_) delete timer.data();
    waitPointer_.hide();
    // Menus and frames have no parent; what is left of them goes with us.
    for (QPointer<QWidget>& widget : owned_) delete widget.data();
}

// The built-in procedures are static and get only a handle, so they reach the instance through
// this. The cast gives null when another kind of service is wired, and they then answer 0.
QtWindowService* QtWindowService::wired() { return dynamic_cast<QtWindowService*>(pm::services().windows); }

QWidget* QtWindowService::widgetOf(HWND hwnd) {
    WindowEntry* entry = registry_.find(hwnd);
    return entry ? entry->widget.data() : nullptr;
}

// Builds one widget with three handles: frame and client share the BarFrame, the menu bar has its
// own widget, and both client and menu bar name the frame as owner. Moving or hiding the client's
// handle therefore moves or hides the whole frame.
FrameWindows QtWindowService::createStdWindow(const std::string& title, PFNWP clientProc, ULONG menuId) {
    auto* frame = new BarFrame;
    owned_.emplace_back(frame);
    frame->setWindowTitle(ToQt(title));

    FrameWindows windows;
    WindowEntry frameEntry;
    frameEntry.kind = WindowKind::Frame;
    frameEntry.widget = frame;
    frameEntry.proc = &QtWindowService::FrameProc;
    windows.frame = registry_.add(frameEntry);

    WindowEntry clientEntry;
    clientEntry.kind = WindowKind::Client;
    clientEntry.widget = frame;
    clientEntry.proc = clientProc;
    clientEntry.owner = windows.frame;
    clientEntry.id = FID_CLIENT;
    windows.client = registry_.add(clientEntry);

    WindowEntry menuEntry;
    menuEntry.kind = WindowKind::MenuBar;
    menuEntry.widget = frame->menuBar();
    menuEntry.proc = &QtWindowService::MenuBarProc;
    menuEntry.owner = windows.frame;
    menuEntry.id = FID_MENU;
    windows.menu = registry_.add(menuEntry);

    // The client and menu handles did not exist when the frame was added, so its entry is
    // completed now. FrameProc, MenuBarProc and windowFromID depend on these two fields.
    WindowEntry* stored = registry_.find(windows.frame);
    stored->client = windows.client;
    stored->menuBar = windows.menu;
    // Only the first frame becomes the bar; a later one leaves these handles alone until
    // destroyWindow has cleared them.
    if (barFrame_ == NULLHANDLE) {
        barFrame_ = windows.frame;
        barClient_ = windows.client;
        barMenu_ = windows.menu;
    }

    PmMenuBar* bar = frame->menuBar();
    // What a right click offers is the bar's own business.
    bar->showContextMenu = [this, client = windows.client](const QPoint&) { postMsg(client, WM_CONTEXTMENU, 0, 0); };
    if (const pennant::MenuTemplate* menu = pennant::FindMenuTemplate(menuId)) {
        fillMenu(windows.menu, menu->items, windows.menu);
    }
    const HWND client = windows.client;
    // Sent rather than posted, so the client has dealt with the close before the request returns;
    // it decides itself whether to pass WM_CLOSE on to the default procedure, which quits.
    frame->onCloseRequest = [this, client] { sendMsg(client, WM_CLOSE, 0, 0); };
    // The session manager's request to save is WM_SAVEAPPLICATION.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, frame,
                     [this, client](QSessionManager&) { sendMsg(client, WM_SAVEAPPLICATION, 0, 0); });
    // Comes last because the client may already look up its frame's menu while handling WM_CREATE.
    // It runs before the caller has received the handles.
    sendMsg(windows.client, WM_CREATE, 0, 0);
    return windows;
}

// A frame answers for its client and menu bar alone. For other parents the registry is searched
// for a control with that owner and id, and the first match wins.
HWND QtWindowService::windowFromID(HWND parent, USHORT id) {
    WindowEntry* entry = registry_.find(parent);
    if (!entry) return NULLHANDLE;
    if (entry->kind == WindowKind::Frame) {
        if (id == FID_CLIENT) return entry->client;
        if (id == FID_MENU) return entry->menuBar;
        return NULLHANDLE;
    }
    for (const auto& [hwnd, child] : registry_.entries()) {
        if (child.kind == WindowKind::Control && child.owner == parent && child.id == id) return hwnd;
    }
    return NULLHANDLE;
}

// Applies the flags in a fixed order: geometry, then minimize, maximize or restore, then
// visibility, and stacking and activation last. PM measures y upwards from the bottom edge, Qt
// downwards from the top, so each vertical position is converted using a height. Menus are
// refused.
bool QtWindowService::setWindowPos(HWND hwnd, HWND, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    WindowEntry* entry = registry_.find(hwnd);
    QWidget* w = entry ? entry->widget.data() : nullptr;
    if (!w || entry->kind == WindowKind::Menu) return false;
    if (!w->isWindow()) {
        // A control: PM places it relative to its parent's bottom left.
        const int parentHeight = w->parentWidget() ? w->parentWidget()->height() : 0;
        const QSize size = (fl & SWP_SIZE) ? QSize(std::max<LONG>(cx, 0), std::max<LONG>(cy, 0)) : w->size();
        // In a parent 200 high, a control at y 150 with height 20 has its bottom at 200 - 150 - 20
        // = 30. Sized to height 40 without a move it keeps that 30, so its new top is 200 - 30 -
        // 40 = 130.
        const LONG bottom = (fl & SWP_MOVE) ? y : LONG(parentHeight - w->y() - w->height());
        const int left = (fl & SWP_MOVE) ? int(x) : w->x();
        w->setGeometry(left, parentHeight - bottom - size.height(), size.width(), size.height());
    } else if (fl & (SWP_MOVE | SWP_SIZE)) {
        // Sizing alone keeps the bottom left corner where it is, as in PM.
        const LONG oldBottom = ToPmBottom(w->y(), w->height());
        const LONG newHeight = (fl & SWP_SIZE) ? std::max<LONG>(cy, 0) : w->height();
        const LONG newWidth = (fl & SWP_SIZE) ? std::max<LONG>(cx, 0) : w->width();
        const LONG bottom = (fl & SWP_MOVE) ? y : oldBottom;
        const int left = (fl & SWP_MOVE) ? ToQtLeft(x) : w->x();
        if (fl & SWP_SIZE) w->resize(int(newWidth), int(newHeight));
        w->move(left, ToQtTop(bottom, newHeight));
    }
    if (fl & SWP_MINIMIZE) {
        // A window not shown yet stays unmapped until it is restored.
        entry->minimized = true;
        if (w->isVisible()) w->showMinimized();
    }
    if (fl & SWP_MAXIMIZE) {
        entry->minimized = false;
        w->showMaximized();
    }
    if (fl & SWP_RESTORE) {
        entry->minimized = false;
        w->showNormal();
    }
    if (fl & SWP_HIDE) w->hide();
    if (fl & SWP_SHOW) {
        // SWP_MINIMIZE together with SWP_SHOW, or a show after an earlier minimize of a hidden
        // window, brings the window up minimized.
        if (entry->minimized) {
            w->showMinimized();
        } else {
            w->show();
        }
    }
    if (fl & SWP_ZORDER) w->raise();
    if (fl & SWP_ACTIVATE) w->activateWindow();
    return true;
}

// The reverse of setWindowPos, with the same split between controls and top-level windows. An
// unknown handle gives a default SWP with only hwnd filled in.
SWP QtWindowService::queryWindowPos(HWND hwnd) {
    SWP swp;
    swp.hwnd = hwnd;
    WindowEntry* entry = registry_.find(hwnd);
    QWidget* w = entry ? entry->widget.data() : nullptr;
    if (!w) return swp;
    swp.cx = w->width();
    swp.cy = w->height();
    if (w->isWindow()) {
        swp.x = ToPmLeft(w->x());
        swp.y = ToPmBottom(w->y(), w->height());
    } else {
        const int parentHeight = w->parentWidget() ? w->parentWidget()->height() : 0;
        swp.x = w->x();
        swp.y = parentHeight - w->y() - w->height();
    }
    swp.fl = w->isVisible() ? SWP_SHOW : SWP_HIDE;
    // The stored flag covers a window minimized before it was first shown, which Qt does not
    // report as minimized.
    if (entry->minimized || w->isMinimized()) swp.fl |= SWP_MINIMIZE;
    if (w->isMaximized()) swp.fl |= SWP_MAXIMIZE;
    return swp;
}

bool QtWindowService::showWindow(HWND hwnd, bool show) {
    // Without SWP_MOVE and SWP_SIZE the zeros are not used as a position or size.
    return setWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, show ? SWP_SHOW : SWP_HIDE);
}

bool QtWindowService::destroyWindow(HWND hwnd) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry) return false;
    switch (entry->kind) {
        case WindowKind::Menu:
            destroyMenuTree(hwnd);
            return true;
        case WindowKind::Frame: {
            // Copied out of the entry, which is gone once forgetWindow has run for the frame.
            QPointer<QWidget> frame = entry->widget;
            const HWND client = entry->client;
            const HWND menu = entry->menuBar;
            for (PmMenuAction* action : itemsOf(menu)) {
                if (action->submenu) destroyMenuTree(action->submenu);
            }
            // Pull-downs of inactive slots hang from nothing but still belong to the bar.
            std::vector<HWND> detached;
            // Handles are gathered first, so that the registry is not being walked while menus are
            // destroyed.
            for (const auto& [handle, e] : registry_.entries()) {
                if (e.kind == WindowKind::Menu && e.owner == menu && e.parentMenu == NULLHANDLE) {
                    detached.push_back(handle);
                }
            }
            for (HWND handle : detached) destroyMenuTree(handle);
            // The handles go before the widget, so whatever runs during its destruction can no
            // longer reach these windows by handle.
            for (HWND handle : {client, menu, hwnd}) forgetWindow(handle);
            if (barFrame_ == hwnd) barFrame_ = barClient_ = barMenu_ = NULLHANDLE;
            delete frame.data();
            return true;
        }
        default:
            return false;  // clients, menu bars, dialogs and controls go with their owners
    }
}

bool QtWindowService::setFocus(HWND hwnd) {
    QWidget* w = widgetOf(hwnd);
    if (!w) return false;
    if (w->isWindow()) {
        w->activateWindow();
    } else {
        w->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool QtWindowService::setWindowText(HWND hwnd, const std::string& text) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry || !entry->widget) return false;
    if (entry->kind == WindowKind::Control) {
        SetControlText(entry->widget, text);
    } else {
        // Frame, client and menu bar handles all lead to the same top-level window, so any of them
        // sets the frame's title.
        entry->widget->window()->setWindowTitle(ToQt(text));
    }
    return true;
}

void QtWindowService::setWindowPtr(HWND hwnd, void* pointer) {
    if (WindowEntry* entry = registry_.find(hwnd)) entry->user = pointer;
}

void* QtWindowService::queryWindowPtr(HWND hwnd) {
    WindowEntry* entry = registry_.find(hwnd);
    return entry ? entry->user : nullptr;
}

ULONG QtWindowService::nativeWindowId(HWND hwnd) {
    QWidget* w = widgetOf(hwnd);
    // Only on the xcb platform is winId() an X window id; elsewhere the answer is 0.
    if (!w || QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
    return ULONG(w->window()->winId());
}

bool QtWindowService::flashWindow(HWND hwnd, bool flash) {
    QWidget* w = widgetOf(hwnd);
    if (!w) return false;
    AskForAttention(w->window(), flash);
    return true;
}

// True means queued, not handled. WM_QUIT is meant for the loop, not a window, so it passes with
// any handle, even a null one.
bool QtWindowService::postMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_QUIT && !registry_.find(hwnd)) return false;
    pump_.post(hwnd, msg, mp1, mp2);
    return true;
}

void QtWindowService::deliverPosted(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // The window may have been destroyed between the post and now; its message is then dropped.
    if (registry_.find(hwnd)) sendMsg(hwnd, msg, mp1, mp2);
}

MRESULT QtWindowService::sendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry) return 0;
    if (!entry->proc) return defWindowProc(hwnd, msg, mp1, mp2);
    return entry->proc(hwnd, msg, mp1, mp2);
}

MRESULT QtWindowService::defWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
    // Posted, so the current handler finishes before the loop ends. A client that handles WM_CLOSE
    // without calling this stays open.
    if (msg == WM_CLOSE) pump_.post(hwnd, WM_QUIT, 0, 0);
    return 0;
}

PFNWP QtWindowService::subclassWindow(HWND hwnd, PFNWP proc) {
    WindowEntry* entry = registry_.find(hwnd);
    if (!entry) return nullptr;
    // A window without a procedure reports the default one, so a subclass can chain to the result;
    // null means only that the handle is unknown.
    PFNWP previous = entry->proc ? entry->proc : &WinDefWindowProc;
    entry->proc = proc;
    return previous;
}

void QtWindowService::messageLoop() { pump_.run(); }

// A WM_QUIT taken inside a dialog's loop ends the dialog too, or a session
// ending while a dialog is open would leave the program running.
void QtWindowService::endModalLoops() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) continue;
        if (auto* dialog = qobject_cast<PmDialog*>(window)) {
            dialog->dismiss(DID_ERROR);
        } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
            box->close();  // answers with its Cancel or No button where it has one
            // A message box with no button to stand for Escape ignores close() and would keep its
            // loop running.
            if (box->isVisible()) box->done(-1);
        } else if (auto* other = qobject_cast<QDialog*>(window)) {
            other->reject();
        }
    }
}

// What a frame does not handle belongs to its client.
MRESULT QtWindowService::FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    QtWindowService* self = wired();
    if (!self) return 0;
    WindowEntry* entry = self->registry_.find(hwnd);
    switch (msg) {
        case WM_COMMAND:
        case WM_CLOSE:
        case WM_SAVEAPPLICATION:
        case WM_INITMENU:
        case WM_MENUSELECT:
            // A frame without a client falls through to the default, where WM_CLOSE quits.
            if (entry && entry->client) return self->sendMsg(entry->client, msg, mp1, mp2);
            break;
        default:
            break;
    }
    return self->defWindowProc(hwnd, msg, mp1, mp2);
}

// A menu bar passes what its menus report on to its frame's client.
MRESULT QtWindowService::MenuBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    QtWindowService* self = wired();
    if (!self) return 0;
    WindowEntry* entry = self->registry_.find(hwnd);
    if (entry && (msg == WM_COMMAND || msg == WM_INITMENU || msg == WM_MENUSELECT)) {
        if (WindowEntry* frame = self->registry_.find(entry->owner)) {
            return frame->client ? self->sendMsg(frame->client, msg, mp1, mp2) : 0;
        }
        return self->sendMsg(entry->owner, msg, mp1, mp2);
    }
    return 0;
}

// Starting an id that is already running restarts its timer with the new interval. Id 0 is refused
// because 0 is the failure result.
ULONG QtWindowService::startTimer(HWND hwnd, ULONG id, ULONG milliseconds) {
    if (!registry_.find(hwnd) || id == 0) return 0;
    QTimer*& timer = timers_[{hwnd, id}];
    if (!timer) {
        auto* created = new QTimer;
        timer = created;
        // A coarse timer may fire early; the minute tick must not.
        created->setTimerType(Qt::PreciseTimer);
        QObject::connect(created, &QTimer::timeout, created, [this, hwnd, id, created] {
            if (!registry_.find(hwnd)) {
                stopTimer(hwnd, id);
                return;
            }
            // A dialog opened from WM_TIMER runs other timers meanwhile.
            firingTimers_.push_back(created);
            sendMsg(hwnd, WM_TIMER, MPFROMSHORT(USHORT(id)), 0);
            firingTimers_.pop_back();
        });
    }
    // QTimer takes an int: 3,000,000,000 ms is cut to 2,147,483,647 instead of turning negative.
    timer->start(int(std::min<ULONG>(milliseconds, 0x7FFFFFFF)));
    return id;
}

bool QtWindowService::stopTimer(HWND hwnd, ULONG id) {
    auto it = timers_.find({hwnd, id});
    if (it == timers_.end()) return false;
    QTimer* timer = it->second;
    timers_.erase(it);
    timer->stop();
    if (std::find(firingTimers_.begin(), firingTimers_.end(), timer) != firingTimers_.end()) {
        // Its timeout is running now: let it return first.
        retiredTimers_.emplace_back(timer);
        timer->deleteLater();
    } else {
        delete timer;
    }
    return true;
}

void QtWindowService::stopTimersOf(HWND hwnd) {
    // stopTimer erases from timers_, which would invalidate the iterator of a loop over it, so the
    // ids are copied first.
    std::vector<ULONG> ids;
    for (const auto& [key, timer] : timers_) {
        if (key.first == hwnd) ids.push_back(key.second);
    }
    for (ULONG id : ids) stopTimer(hwnd, id);
}

void QtWindowService::forgetWindow(HWND hwnd) {
    stopTimersOf(hwnd);
    registry_.remove(hwnd);
}

POINTL QtWindowService::queryPointerPos() {
    POINTL point;
    ToPmPoint(QCursor::pos(), point.x, point.y);
    return point;
}

void QtWindowService::setPointer(LONG systemPointer) {
    // Other pointer values change nothing.
    if (systemPointer == SPTR_WAIT) waitPointer_.show();
    if (systemPointer == SPTR_ARROW) waitPointer_.hide();
}

}  // namespace pm::qt
