/*
 * Puts a row of tray icons into the bar's menu bar and keeps it as high as the bar's frame.
 * Showing builds the row at once but starts the sources later, from the event loop; hiding stops
 * them before the row goes, and destruction hides too.
 */
#include "pm/tray/qt_tray.h"

#include <QEvent>
#include <QTimer>

#include "pm/qt/bar_frame.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/qt_window_service.h"

namespace pm::tray {

QtTray::QtTray(std::vector<TrayIconSource*> sources) : sources_(std::move(sources)) {}

QtTray::~QtTray() { hide(); }

void QtTray::show(HWND barFrame) {
    qt::QtWindowService* windows = qt::QtWindowService::wired();
    auto* frame = windows ? dynamic_cast<qt::BarFrame*>(windows->widgetOf(barFrame)) : nullptr;
    if (!frame || area_) return;
    frame_ = frame;
    area_ = new TrayArea(sources_);
    // The guarded pointer turns this into nothing once the menu bar is gone.
    area_->onWidthChange = [bar = QPointer<qt::PmMenuBar>(frame->menuBar())] {
        if (bar) bar->fitCornerItem();
    };
    frame->menuBar()->setTrayWidget(area_);
    frame->installEventFilter(this);
    fitToBar();
    QTimer::singleShot(0, this, [this] {
        // A hide may have come first, or a hide and a new show may have queued two of these calls.
        if (!area_ || started_) return;
        started_ = true;
        for (TrayIconSource* source : sources_) source->start();
    });
}

void QtTray::hide() {
    if (started_) {
        for (TrayIconSource* source : sources_) source->stop();
        started_ = false;
    }
    if (frame_) {
        frame_->removeEventFilter(this);
        if (auto* frame = dynamic_cast<qt::BarFrame*>(frame_.data()); frame && area_)
            frame->menuBar()->setTrayWidget(nullptr);
    }
    // Deleting clears the guarded pointer, so a later show builds a new row.
    delete area_.data();
    frame_ = nullptr;
}

bool QtTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_ && event->type() == QEvent::Resize) fitToBar();
    return false;
}

// Square icons as high as the strip the bar shows.
void QtTray::fitToBar() {
    if (frame_ && area_) area_->setIconSide(frame_->height());
}

}  // namespace pm::tray
