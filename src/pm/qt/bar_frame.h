// The bar's frame: a frameless top-level window whose only content is the
// menu bar. A close request from the window manager becomes WM_CLOSE for the
// client, which decides whether the bar goes.
#pragma once

#include <QWidget>
#include <functional>

namespace pm::qt {

class PmMenuBar;

class BarFrame : public QWidget {
    Q_OBJECT
  public:
    BarFrame();
    PmMenuBar* menuBar() const { return menuBar_; }
    std::function<void()> onCloseRequest;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void fitMenuBar();

    PmMenuBar* menuBar_;
    bool iconSet_ = false;
};

}  // namespace pm::qt
