/*
 * Gives Qt accessibility interfaces for the bar window and its clock. The factory picks one by
 * class name; the window's interface then adds the clock after its ordinary children, and the
 * clock's interface names that window as its parent. The two must agree, or a screen reader
 * walking down to the clock could not walk back up the same way.
 */
#include "pm/qt/bar_accessibility.h"

#include <QAccessibleWidget>
#include <QMenuBar>
#include <QToolButton>

#include "pm/qt/bar_frame.h"
#include "pm/qt/pm_menu.h"

namespace pm::qt {
namespace {

// Looked up at each call, so the child count follows a clock that is added or taken away; null
// when the corner is empty.
QWidget* ClockOf(const BarFrame* frame) { return frame->menuBar()->cornerWidget(Qt::TopRightCorner); }

// The bar window: its own children (the menu bar), then the clock.
class BarFrameAccessible final : public QAccessibleWidget {
  public:
    explicit BarFrameAccessible(BarFrame* frame) : QAccessibleWidget(frame, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (clock() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        // The clock takes the index just past the ordinary children: with the menu bar alone at 0,
        // it is child 1. childCount and indexOfChild must keep to the same numbering.
        if (clock() && index == QAccessibleWidget::childCount()) return QAccessible::queryAccessibleInterface(clock());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && clock() && child->object() == clock()) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

  private:
    // The cast holds because MakeBarInterface creates this interface for a BarFrame only.
    QWidget* clock() const { return ClockOf(static_cast<BarFrame*>(widget())); }
};

// The clock: a button named by its text, whose parent is the bar window.
class ClockAccessible final : public QAccessibleWidget {
  public:
    explicit ClockAccessible(PmClockButton* clock) : QAccessibleWidget(clock, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(button()->window()); }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // click() emits the button's signals as a mouse click does, so assistive technology
            // takes the same path as the user.
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

  private:
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* MakeBarInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(BarFrame::staticMetaObject.className())) {
        if (auto* frame = qobject_cast<BarFrame*>(object)) return new BarFrameAccessible(frame);
    }
    if (className == QLatin1String(PmClockButton::staticMetaObject.className())) {
        if (auto* clock = qobject_cast<PmClockButton*>(object)) return new ClockAccessible(clock);
    }
    // Null tells Qt that this factory does not serve the class, and it goes on looking elsewhere.
    return nullptr;
}

}  // namespace

// Qt keeps a factory once, however often it is installed.
void InstallBarAccessibility() { QAccessible::installFactory(&MakeBarInterface); }

}  // namespace pm::qt
