/*
 * Lets a menu item with a submenu run that submenu's default item in place of opening it, and
 * keeps one widget in the menu bar's top right corner. The release and key handlers ask
 * runCascadeDefault and leave the event to QMenu when it is unset or returns false. Both widget
 * setters go through layOutCorner, which picks the corner widget and then has fitCornerItem size
 * it.
 */
#include "pm/qt/pm_menu.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pm::qt {

PmMenu::PmMenu() : QMenu(nullptr) {
    // Every separator the program inserts is shown, also at either end or
    // after another.
    setSeparatorsCollapsible(false);
}

void PmMenu::mouseReleaseEvent(QMouseEvent* event) {
    QAction* action = actionAt(event->position().toPoint());
    // The callback is tested last, so it runs just for an enabled item with a submenu; when it
    // returns true, QMenu never sees the release.
    if (event->button() == Qt::LeftButton && action && action->isEnabled() && action->menu() && runCascadeDefault &&
        runCascadeDefault(action)) {
        return;
    }
    QMenu::mouseReleaseEvent(event);
}

void PmMenu::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QAction* action = activeAction();
    if (enter && action && action->isEnabled() && action->menu() && runCascadeDefault && runCascadeDefault(action)) {
        return;
    }
    QMenu::keyPressEvent(event);
}

PmMenuBar::PmMenuBar(QWidget* parent) : QMenuBar(parent) { setNativeMenuBar(false); }

void PmMenuBar::fitCornerItem() {
    if (QWidget* corner = cornerWidget(Qt::TopRightCorner)) {
        // The row must take in the new text before adjustSize reads its size; setting the same
        // widget again makes the bar place it anew.
        if (corner_ && corner_->layout()) corner_->layout()->activate();
        corner->adjustSize();
        setCornerWidget(corner, Qt::TopRightCorner);
    }
}

void PmMenuBar::setClockWidget(QWidget* clock) {
    if (clock_ && clock_ != clock) delete clock_;
    clock_ = clock;
    layOutCorner();
}

void PmMenuBar::setTrayWidget(QWidget* tray) {
    if (tray_ && tray_ != tray) delete tray_;
    tray_ = tray;
    layOutCorner();
}

// Without a tray the clock is the corner widget itself; with one, both sit
// in a row, the tray first.
void PmMenuBar::layOutCorner() {
    QWidget* wanted = clock_;
    if (tray_) {
        if (!corner_) {
            corner_ = new QWidget(this);
            auto* row = new QHBoxLayout(corner_);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
        }
        auto* row = static_cast<QHBoxLayout*>(corner_->layout());
        // Adding a widget that is already in the row moves it to the end, so repeated calls keep
        // the tray before the clock.
        row->addWidget(tray_);
        if (clock_) row->addWidget(clock_);
        wanted = corner_;
    } else if (corner_) {
        // The clock may be a child of corner_, whose deletion would destroy it too.
        if (clock_) clock_->setParent(this);
        delete corner_;
        corner_ = nullptr;
    }
    if (cornerWidget(Qt::TopRightCorner) != wanted) setCornerWidget(wanted, Qt::TopRightCorner);
    if (wanted) {
        // A change of parent hides a widget, so it is shown again.
        wanted->show();
        fitCornerItem();
    }
}

void PmMenuBar::contextMenuEvent(QContextMenuEvent* event) {
    if (showContextMenu) {
        showContextMenu(event->globalPos());
        event->accept();
        return;
    }
    QMenuBar::contextMenuEvent(event);
}

void PmMenuBar::changeEvent(QEvent* event) {
    QMenuBar::changeEvent(event);
    if (event->type() == QEvent::FontChange && onFontChange) onFontChange();
}

}  // namespace pm::qt
