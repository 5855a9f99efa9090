// The menu widgets: items that carry their PM id, style and attribute, a
// pull-down that can run a submenu's default item (conditional cascade), and
// the menu bar with its clock item on the right (the tray, when shown, just
// left of it) and its own right-click menu.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <functional>
#include <string>

#include "pm/types.h"

namespace pm::qt {

class PmMenuAction : public QAction {
  public:
    using QAction::QAction;
    USHORT id = 0;
    USHORT style = MIS_TEXT;
    USHORT attribute = 0;
    HWND submenu = NULLHANDLE;
    std::string text;  // as the program set it, with its "~"
};

class PmMenu : public QMenu {
    Q_OBJECT
  public:
    PmMenu();
    // Called for a click (or Enter) on an item with a submenu; returns true
    // when it ran the submenu's default item instead of opening it.
    std::function<bool(QAction*)> runCascadeDefault;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The clock item: a button in the menu bar's right-hand corner.
class PmClockButton : public QToolButton {
    Q_OBJECT
  public:
    using QToolButton::QToolButton;
};

class PmMenuBar : public QMenuBar {
    Q_OBJECT
  public:
    explicit PmMenuBar(QWidget* parent);
    // The item shown at the right-hand end (the clock), or null.
    PmMenuAction* cornerAction = nullptr;
    std::function<void(const QPoint& globalPos)> showContextMenu;
    std::function<void()> onFontChange;
    // Lays the clock item out again after its text changed: the bar does not
    // notice a change of its corner widget's size by itself.
    void fitCornerItem();
    // The clock's widget and the tray's, each null for none; the bar owns them.
    void setClockWidget(QWidget* clock);
    void setTrayWidget(QWidget* tray);
    QWidget* trayWidget() const { return tray_; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void layOutCorner();

    QWidget* clock_ = nullptr;
    QWidget* tray_ = nullptr;
    QWidget* corner_ = nullptr;  // holds both while the tray is there
};

}  // namespace pm::qt
