/*
 * Tracks whether the wait cursor is wanted, applied or held back behind an application-wide event
 * filter, so that repeated calls never stack a second override cursor.
 */
#include "pm/qt/wait_pointer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace pm::qt {

namespace {

bool AnyWindowExposed() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isExposed()) return true;
    }
    return false;
}

}  // namespace

WaitPointer::~WaitPointer() { stopWatching(); }

void WaitPointer::show() {
    if (wanted_) return;
    wanted_ = true;
    if (AnyWindowExposed()) {
        apply();
    } else if (!watching_) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
}

void WaitPointer::hide() {
    wanted_ = false;
    stopWatching();
    // A wait that ended before any window was exposed has pushed no cursor, so there is none to
    // restore.
    if (!applied_) return;
    QGuiApplication::restoreOverrideCursor();
    applied_ = false;
}

void WaitPointer::apply() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    applied_ = true;
}

void WaitPointer::stopWatching() {
    if (!watching_) return;
    if (qApp) qApp->removeEventFilter(this);
    watching_ = false;
}

bool WaitPointer::eventFilter(QObject* watched, QEvent* event) {
    // Expose events also arrive when a window stops being visible, hence the isExposed() test.
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
        stopWatching();
        if (wanted_ && !applied_) apply();
    }
    return false;
}

}  // namespace pm::qt
