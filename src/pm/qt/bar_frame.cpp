#include "pm/qt/bar_frame.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "pm/qt/pm_menu.h"
#include "pm/qt/program_icon.h"

namespace pm::qt {

// A bar, like any panel, never takes the keyboard focus from the user's
// window: its menus take the keyboard while they are open. Being activated
// at every click also cost Qt a connection per activation that it kept for
// thousands of openings.
BarFrame::BarFrame()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      menuBar_(new PmMenuBar(this)) {
    menuBar_->onFontChange = [this] { fitMenuBar(); };
}

void BarFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (onCloseRequest) onCloseRequest();
}

void BarFrame::resizeEvent(QResizeEvent*) { fitMenuBar(); }

// The icon goes on the bar's own X window only: set on the widget, every
// pop-up menu of the bar would inherit and send it. It is painted once the
// bar is on the screen (its first paint), not before: nothing shows it sooner.
void BarFrame::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (iconSet_) return;
    iconSet_ = true;
    QTimer::singleShot(0, this, [this] {
        if (windowHandle()) windowHandle()->setIcon(ProgramIcon());
    });
}

// The menu bar fills the strip. The bar rule measures the font alone, while
// Qt pads each item: a menu bar shorter than its items would fold them all
// into its overflow button, so it keeps the height they need and the strip
// shows its upper part.
void BarFrame::fitMenuBar() { menuBar_->setGeometry(0, 0, width(), std::max(height(), menuBar_->sizeHint().height())); }

}  // namespace pm::qt
