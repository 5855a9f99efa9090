// The tray service on Qt: a row of icons put into the bar's menu bar, left
// of the clock, as high as the bar, fed by the protocols' sources. The
// sources start once the bar's first frame is out, so the tray costs the
// start-up nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "pm/tray.h"
#include "pm/tray/tray_area.h"

namespace pm::tray {

class QtTray final : public QObject, public pm::TrayService {
  public:
    explicit QtTray(std::vector<TrayIconSource*> sources);
    ~QtTray() override;
    void show(HWND barFrame) override;
    void hide() override;
    TrayArea* area() const { return area_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitToBar();

    std::vector<TrayIconSource*> sources_;
    QPointer<QWidget> frame_;
    QPointer<TrayArea> area_;
    bool started_ = false;
};

}  // namespace pm::tray
