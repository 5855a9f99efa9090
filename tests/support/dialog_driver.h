// Acts on real dialogs, offscreen, as a person would: the actions for the
// next modal dialog (or message box) are queued before the code that opens
// it runs, and run once the dialog's own loop is going.
//
//   DialogDriver driver;
//   driver.onNextDialog([](Dialog& d) { d.type(102, "abc"); d.press(DID_OK); });
//   ULONG result = WinDlgBox(...);
//
// A modal window with no queued actions fails the test and is closed; so is
// a dialog still open when its actions are done, so a test never hangs.
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pm/types.h"

class QDialog;
class QMessageBox;
class QMimeData;
class QWidget;

namespace pennant::test {

class Dialog {
  public:
    explicit Dialog(QDialog* dialog);

    HWND hwnd() const;
    std::string title() const;
    bool isOpen() const;
    QWidget* control(USHORT id) const;

    // A mouse click on a push button, radio button or check box.
    void press(USHORT id);
    void click(USHORT id) { press(id); }
    // Keystrokes into an entry field (it gets the focus first).
    void type(USHORT id, std::string_view text);
    // Puts `text` on the clipboard and pastes it into the field with Ctrl+V.
    void paste(USHORT id, std::string_view text);
    // Selects everything in the field and deletes it.
    void clear(USHORT id);
    void replace(USHORT id, std::string_view text);
    // A click, or a double click, on a list box line.
    void select(USHORT id, int line);
    void doubleClick(USHORT id, int line);
    // Keys to whatever has the focus (or to the control named).
    void pressEnter();
    void pressEsc();
    void pressEnterIn(USHORT id);
    // Drags `mime` (a file manager's text/uri-list) over a control, or the
    // dialog itself with id 0: whether the dialog would take it.
    bool dragOver(const QMimeData& mime, USHORT id = 0);
    // Drags it there and lets go.
    void drop(const QMimeData& mime, USHORT id = 0);
    // Lets the event loop run (timers tick) for a while.
    void wait(int milliseconds);

    std::string text(USHORT id) const;
    bool checked(USHORT id) const;
    bool enabled(USHORT id) const;
    std::vector<std::string> lines(USHORT id) const;
    int selectedLine(USHORT id) const;  // -1 for none

  private:
    QWidget* focusTarget() const;
    QPointer<QDialog> dialog_;
};

class MessageBox {
  public:
    explicit MessageBox(QMessageBox* box);
    std::string text() const;
    std::string title() const;
    std::vector<ULONG> buttons() const;  // MBID_* in order
    ULONG defaultButton() const;         // MBID_*, 0 for none
    void press(ULONG answer);
    void pressEsc();
    void pressEnter();

  private:
    QPointer<QMessageBox> box_;
};

struct SeenBox {
    std::string text;
    std::string title;
};

class DialogDriver : public QObject {
  public:
    DialogDriver();
    ~DialogDriver() override;

    void onNextDialog(std::function<void(Dialog&)> actions);
    void onNextMessageBox(std::function<void(MessageBox&)> actions);
    // Any other modal window: a file, font or colour chooser.
    void onNextModal(std::function<void(QWidget*)> actions);
    // Answers the next message box with `answer`; its text lands in `boxes`.
    void answerNextMessageBox(ULONG answer);

    // Every message box the driver has answered, in order.
    std::vector<SeenBox> boxes;
    // Actions still waiting for their window.
    size_t pending() const { return queue_.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Kind { Dialog, MessageBox, Other };
    struct Actions {
        Kind kind;
        std::function<void(QWidget*)> run;
    };
    void handle(QWidget* window);
    static Kind kindOf(QWidget* window);

    std::deque<Actions> queue_;
};

}  // namespace pennant::test
