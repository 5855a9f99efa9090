/*
 * Plays the user for modal Qt windows in tests. DialogDriver filters the application's events,
 * notices each modal window as it is shown and, once that window's own loop runs, hands it to the
 * next queued set of actions. The actions work through Dialog or MessageBox, which find controls
 * by id or answer and send them synthetic mouse, key and drag events. Actions must be queued
 * before the code that opens the window is called, because that call usually blocks until the
 * window closes. A window that does not match the queue, or stays open after its actions, fails
 * the test and is closed.
 */
#include "support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include "pm/qt/control_text.h"
#include "pm/qt/pm_dialog.h"
#include "pm/qt/qt_message_box.h"
#include "pm/qt/qt_window_service.h"

namespace pennant::test {

namespace {

// A double click follows Qt's own sequence: press, release, double-click, release. The buttons
// argument is the state after the event, so a release carries none.
void SendClick(QWidget* widget, QPoint at, bool twice = false) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// Editing widgets insert the event's text, while shortcuts go by key and modifiers, so callers
// supply whichever the widget needs.
void SendKey(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Radio buttons and check boxes take clicks on their box and label only.
QPoint ClickPoint(QWidget* button) {
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    if (!radio && !qobject_cast<QCheckBox*>(button)) return button->rect().center();
    const int indicator = button->style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button);
    // The point lies just past the middle of the indicator: with a width of 13 and a height of 20
    // it is (7, 10).
    return QPoint(indicator / 2 + 1, button->height() / 2);
}

// Qt's key codes for printable ASCII equal the upper-case character, so 'a' gives 0x41, which is
// Qt::Key_A. For other characters only the text sent along counts.
int KeyOf(QChar c) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) return c.toUpper().unicode();
    return Qt::Key_unknown;
}

// Returns null after recording a failure, so callers only have to stop.
QListWidget* ListOf(QWidget* widget, USHORT id) {
    auto* list = qobject_cast<QListWidget*>(widget);
    if (!list) ADD_FAILURE() << "control " << id << " is not a list box";
    return list;
}

}  // namespace

Dialog::Dialog(QDialog* dialog) : dialog_(dialog) {}

// Gives NULLHANDLE when no window service is wired or the dialog is gone.
HWND Dialog::hwnd() const {
    pm::qt::QtWindowService* windows = pm::qt::QtWindowService::wired();
    return windows && dialog_ ? windows->registry().handleOf(dialog_) : NULLHANDLE;
}

std::string Dialog::title() const { return dialog_ ? dialog_->windowTitle().toStdString() : std::string(); }

bool Dialog::isOpen() const { return dialog_ && dialog_->isVisible(); }

// Searches all descendants, however deeply nested in layouts or groups. The isValid test matters
// for id 0: a widget without the property would convert to 0 and match. An id that is not found
// fails the test and gives null, which the callers check.
QWidget* Dialog::control(USHORT id) const {
    if (dialog_) {
        for (QWidget* child : dialog_->findChildren<QWidget*>()) {
            const QVariant value = child->property(pm::qt::kControlIdProperty);
            if (value.isValid() && value.toUInt() == id) return child;
        }
    }
    ADD_FAILURE() << "the dialog has no control " << id;
    return nullptr;
}

void Dialog::press(USHORT id) {
    QWidget* widget = control(id);
    if (!widget) return;
    // A control of another kind is reported but still gets the click.
    if (!qobject_cast<QAbstractButton*>(widget)) ADD_FAILURE() << "control " << id << " is not a button";
    SendClick(widget, ClickPoint(widget));
}

void Dialog::type(USHORT id, std::string_view text) {
    QWidget* widget = control(id);
    if (!widget) return;
    // Focus is set first, as a click would do, so that the widget's focus handling runs before the
    // first key.
    widget->setFocus(Qt::MouseFocusReason);
    // Sends one key press and release per UTF-16 unit, so a character beyond the basic plane
    // arrives as two events, one for each surrogate. A newline becomes the Return key.
    for (const QChar c : QString::fromUtf8(text.data(), qsizetype(text.size()))) {
        if (c == u'\n') {
            SendKey(widget, Qt::Key_Return, QStringLiteral("\r"));
        } else {
            SendKey(widget, KeyOf(c), QString(c));
        }
    }
}

void Dialog::paste(USHORT id, std::string_view text) {
    QWidget* widget = control(id);
    if (!widget) return;
    widget->setFocus(Qt::MouseFocusReason);
    // The text goes through the application's real clipboard and replaces what was there.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    SendKey(widget, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
}

// Selects everything with Ctrl+A and deletes it by key, so the widget sees an edit by the user and
// not a change made by code.
void Dialog::clear(USHORT id) {
    QWidget* widget = control(id);
    if (!widget) return;
    widget->setFocus(Qt::MouseFocusReason);
    SendKey(widget, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    SendKey(widget, Qt::Key_Delete);
}

void Dialog::replace(USHORT id, std::string_view text) {
    clear(id);
    type(id, text);
}

void Dialog::select(USHORT id, int line) {
    QListWidget* list = ListOf(control(id), id);
    if (!list) return;
    if (line < 0 || line >= list->count()) {
        ADD_FAILURE() << "list " << id << " has no line " << line;
        return;
    }
    // The item's rectangle is only right after layout, and lies inside the visible area only after
    // scrolling. The click goes to the viewport, which is where item views receive mouse events.
    list->doItemsLayout();
    list->scrollToItem(list->item(line));
    SendClick(list->viewport(), list->visualItemRect(list->item(line)).center());
}

void Dialog::doubleClick(USHORT id, int line) {
    QListWidget* list = ListOf(control(id), id);
    // Also taken when the control is missing or is no list, so those cases record more than one
    // failure.
    if (!list || line < 0 || line >= list->count()) {
        ADD_FAILURE() << "list " << id << " has no line " << line;
        return;
    }
    list->doItemsLayout();
    list->scrollToItem(list->item(line));
    SendClick(list->viewport(), list->visualItemRect(list->item(line)).center(), true);
}

// Prefers the application's focus widget if it belongs to this dialog, then the one the dialog
// remembers for itself, and last the dialog. Keys therefore have a target even when the dialog is
// not the active window.
QWidget* Dialog::focusTarget() const {
    if (!dialog_) return nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == dialog_) return focus;
    return dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.data();
}

void Dialog::pressEnter() {
    if (QWidget* target = focusTarget()) SendKey(target, Qt::Key_Return, QStringLiteral("\r"));
}

void Dialog::pressEsc() {
    if (QWidget* target = focusTarget()) SendKey(target, Qt::Key_Escape, QStringLiteral("\x1b"));
}

void Dialog::pressEnterIn(USHORT id) {
    QWidget* widget = control(id);
    if (!widget) return;
    widget->setFocus(Qt::MouseFocusReason);
    SendKey(widget, Qt::Key_Return, QStringLiteral("\r"));
}

// An id of 0 stands for the dialog itself. The result is true only if the target accepts both the
// enter and the move event; a refused enter ends the drag there, so no move is sent.
bool Dialog::dragOver(const QMimeData& mime, USHORT id) {
    QWidget* target = id ? control(id) : dialog_.data();
    if (!target) return false;
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    return move.isAccepted();
}

void Dialog::drop(const QMimeData& mime, USHORT id) {
    if (!dragOver(mime, id)) return;  // nothing lets go where it is refused
    QWidget* target = id ? control(id) : dialog_.data();
    // No button is held any more, since letting go of it is what makes the drop.
    QDropEvent event(target->rect().center(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &mime, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Keeps handling events until the time is up, so timers and repaints go on, unlike in a plain
// sleep.
void Dialog::wait(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

std::string Dialog::text(USHORT id) const {
    QWidget* widget = control(id);
    return widget ? pm::qt::ControlText(widget) : std::string();
}

bool Dialog::checked(USHORT id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button && button->isChecked();
}

bool Dialog::enabled(USHORT id) const {
    QWidget* widget = control(id);
    return widget && widget->isEnabled();
}

std::vector<std::string> Dialog::lines(USHORT id) const {
    std::vector<std::string> result;
    if (QListWidget* list = ListOf(control(id), id)) {
        for (int row = 0; row < list->count(); ++row) result.push_back(list->item(row)->text().toStdString());
    }
    return result;
}

// Gives the first selected row, or -1 when nothing is selected or the control is no list.
int Dialog::selectedLine(USHORT id) const {
    QListWidget* list = ListOf(control(id), id);
    if (!list) return -1;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected()) return row;
    }
    return -1;
}

MessageBox::MessageBox(QMessageBox* box) : box_(box) {}

std::string MessageBox::text() const { return box_ ? box_->text().toStdString() : std::string(); }

std::string MessageBox::title() const { return box_ ? box_->windowTitle().toStdString() : std::string(); }

// Lists the answer stored on each button, in the order Qt returns the buttons, not their labels.
std::vector<ULONG> MessageBox::buttons() const {
    std::vector<ULONG> answers;
    if (!box_) return answers;
    for (QAbstractButton* button : box_->buttons()) {
        answers.push_back(button->property(pm::qt::kAnswerProperty).toUInt());
    }
    return answers;
}

// 0 means that the box is gone or has no default button.
ULONG MessageBox::defaultButton() const {
    if (!box_ || !box_->defaultButton()) return 0;
    return box_->defaultButton()->property(pm::qt::kAnswerProperty).toUInt();
}

// Finds the button by its stored answer, so tests do not depend on the label or its language.
void MessageBox::press(ULONG answer) {
    if (!box_) return;
    for (QAbstractButton* button : box_->buttons()) {
        if (button->property(pm::qt::kAnswerProperty).toUInt() == answer) {
            SendClick(button, button->rect().center());
            return;
        }
    }
    ADD_FAILURE() << "the message box has no button answering " << answer;
}

void MessageBox::pressEsc() {
    if (box_) SendKey(box_->focusWidget() ? box_->focusWidget() : box_.data(), Qt::Key_Escape);
}

void MessageBox::pressEnter() {
    if (box_) SendKey(box_->focusWidget() ? box_->focusWidget() : box_.data(), Qt::Key_Return, QStringLiteral("\r"));
}

// A filter on the application object sees the events of all widgets, so windows need not be known
// beforehand.
DialogDriver::DialogDriver() { qApp->installEventFilter(this); }

DialogDriver::~DialogDriver() {
    qApp->removeEventFilter(this);
    // Actions still queued mean that an expected window never appeared, which would otherwise go
    // unnoticed.
    if (!queue_.empty()) ADD_FAILURE() << queue_.size() << " expected dialog(s) never opened";
}

void DialogDriver::onNextDialog(std::function<void(Dialog&)> actions) {
    // handle() runs an entry only for a window of the same kind, which is what makes the
    // static_cast valid.
    queue_.push_back({Kind::Dialog, [actions = std::move(actions)](QWidget* window) {
                          Dialog dialog(static_cast<QDialog*>(window));
                          actions(dialog);
                      }});
}

void DialogDriver::onNextMessageBox(std::function<void(MessageBox&)> actions) {
    queue_.push_back({Kind::MessageBox, [actions = std::move(actions)](QWidget* window) {
                          MessageBox box(static_cast<QMessageBox*>(window));
                          actions(box);
                      }});
}

void DialogDriver::onNextModal(std::function<void(QWidget*)> actions) {
    queue_.push_back({Kind::Other, std::move(actions)});
}

void DialogDriver::answerNextMessageBox(ULONG answer) {
    onNextMessageBox([this, answer](MessageBox& box) {
        // Text and title are recorded before the press, because the press can close the box.
        boxes.push_back({box.text(), box.title()});
        box.press(answer);
    });
}

// Anything that is neither a PmDialog nor a QMessageBox is Other, plain QDialogs included, and has
// to be expected with onNextModal.
DialogDriver::Kind DialogDriver::kindOf(QWidget* window) {
    if (qobject_cast<pm::qt::PmDialog*>(window)) return Kind::Dialog;
    if (qobject_cast<QMessageBox*>(window)) return Kind::MessageBox;
    return Kind::Other;
}

bool DialogDriver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // Child widgets get Show events too, so only modal top-level windows go further. The event
        // itself is passed on, never swallowed.
        if (window->isWindow() && window->isModal()) {
            // Act once the dialog's own loop runs, not inside its show().
            QPointer<QWidget> guard(window);
            // The window is the timer's context, so the call is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, window, [this, guard] {
                if (guard) handle(guard);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogDriver::handle(QWidget* window) {
    QPointer<QWidget> guard(window);
    const Kind kind = kindOf(window);
    if (queue_.empty() || queue_.front().kind != kind) {
        ADD_FAILURE() << "unexpected modal window \"" << window->windowTitle().toStdString() << "\"";
        // A mismatch uses up the front entry, so the next window is compared with the one after
        // it.
        if (!queue_.empty()) queue_.pop_front();
    } else {
        // The entry leaves the queue before it runs, because its actions may open another modal
        // window, whose handling then has to find its own entry at the front.
        Actions actions = std::move(queue_.front());
        queue_.pop_front();
        actions.run(window);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "\"" << window->windowTitle().toStdString() << "\" is still open after its actions";
        }
    }
    // Whatever is still open is closed here, so that the blocking call which opened it returns and
    // the test cannot hang. The guard covers windows deleted by their actions.
    if (!guard || !guard->isVisible()) return;
    // PmDialog is tested before QDialog, its base, so that its caller receives DID_ERROR and not
    // an ordinary rejection.
    if (auto* dialog = qobject_cast<pm::qt::PmDialog*>(guard.data())) {
        dialog->dismiss(DID_ERROR);
    } else if (auto* other = qobject_cast<QDialog*>(guard.data())) {
        other->done(QDialog::Rejected);
    } else {
        guard->close();
    }
}

}  // namespace pennant::test
