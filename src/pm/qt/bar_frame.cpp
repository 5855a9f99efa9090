#include "pm/qt/bar_frame.h"

#include <QCloseEvent>

#include "pm/qt/pm_menu.h"

namespace pm::qt {

BarFrame::BarFrame() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), menuBar_(new PmMenuBar(this)) {}

void BarFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (onCloseRequest) onCloseRequest();
}

// The menu bar fills the strip whatever height the bar rule gives it.
void BarFrame::resizeEvent(QResizeEvent*) { menuBar_->setGeometry(rect()); }

}  // namespace pm::qt
