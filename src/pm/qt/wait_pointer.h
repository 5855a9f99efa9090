// The wait pointer, shown only over a window of ours that is on the screen:
// asked for while none is (the bar starting up), it waits for the first to
// be exposed, so a wait that ends before then loads no cursor at all.
#pragma once

#include <QObject>

namespace pm::qt {

class WaitPointer final : public QObject {
  public:
    ~WaitPointer() override;
    void show();
    void hide();
    // True while the wait pointer is on the screen.
    bool shown() const { return applied_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply();
    void stopWatching();

    bool wanted_ = false;
    bool applied_ = false;
    bool watching_ = false;
};

}  // namespace pm::qt
