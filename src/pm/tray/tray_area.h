// The tray's row of icons: one square the bar's height per icon, in the
// order their programs registered, from every protocol's source. Empty, it
// takes no room. Pictures are painted at the screen's scale; a window icon
// gets a slot whose place in the bar's window its protocol is told.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "pm/tray/tray_icon_source.h"

namespace pm::tray {

class TrayArea : public QWidget {
  public:
    TrayArea(std::vector<TrayIconSource*> sources, QWidget* parent = nullptr);
    // The side of every icon, in device-independent pixels.
    void setIconSide(int side);
    int iconSide() const { return side_; }
    // Builds the row again from the sources' icons.
    void refresh();
    // Called after the row changed its width, so the bar can lay itself out.
    std::function<void()> onWidthChange;

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tellSlots();
    using Key = std::pair<TrayIconSource*, QString>;
    QWidget* makeButton(TrayIconSource* source, const TrayIcon& icon);
    void fitRow();

    std::vector<TrayIconSource*> sources_;
    std::map<Key, QPointer<QWidget>> buttons_;
    int side_ = 16;
};

}  // namespace pm::tray
