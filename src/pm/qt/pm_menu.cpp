#include "pm/qt/pm_menu.h"

#include <QContextMenuEvent>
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
        corner->adjustSize();
        setCornerWidget(corner, Qt::TopRightCorner);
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
