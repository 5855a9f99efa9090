/*
 * Asks the user a question in a modal QMessageBox and returns the MBID_* answer of the button
 * pressed. The style word is taken apart by small helpers into buttons, icon and default index,
 * and the same button table also yields an answer when no box is shown. That happens in two cases,
 * tested in order: while quitting, which answers as Esc would, and when no one can see the box,
 * which writes the text to stderr and takes the default. Otherwise each button carries its answer
 * as a property, read back after exec().
 */
#include "pm/qt/qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <vector>

#include "pm/qt/pm_text.h"
#include "pm/qt/program_icon.h"

namespace pm::qt {

namespace {

// An empty text means that Qt supplies the label of the standard button.
struct Button {
    ULONG answer;
    QMessageBox::StandardButton standard;  // NoButton: a button of our own
    const char* text;
};

// The order matters, because MB_DEFBUTTON2 and MB_DEFBUTTON3 count along it. The list is never
// empty: an unlisted style gets a lone OK, so callers may take size() - 1.
std::vector<Button> ButtonsOf(ULONG style) {
    switch (style & MB_BUTTONMASK) {
        case MB_OKCANCEL:
            return {{MBID_OK, QMessageBox::Ok, ""}, {MBID_CANCEL, QMessageBox::Cancel, ""}};
        case MB_RETRYCANCEL:
            return {{MBID_RETRY, QMessageBox::Retry, ""}, {MBID_CANCEL, QMessageBox::Cancel, ""}};
        case MB_ABORTRETRYIGNORE:
            return {{MBID_ABORT, QMessageBox::Abort, ""},
                    {MBID_RETRY, QMessageBox::Retry, ""},
                    {MBID_IGNORE, QMessageBox::Ignore, ""}};
        case MB_YESNO:
            return {{MBID_YES, QMessageBox::Yes, ""}, {MBID_NO, QMessageBox::No, ""}};
        case MB_YESNOCANCEL:
            return {{MBID_YES, QMessageBox::Yes, ""},
                    {MBID_NO, QMessageBox::No, ""},
                    {MBID_CANCEL, QMessageBox::Cancel, ""}};
        case MB_CANCEL:
            return {{MBID_CANCEL, QMessageBox::Cancel, ""}};
        case MB_ENTER:
            return {{MBID_ENTER, QMessageBox::NoButton, "&Enter"}};
        case MB_ENTERCANCEL:
            return {{MBID_ENTER, QMessageBox::NoButton, "&Enter"}, {MBID_CANCEL, QMessageBox::Cancel, ""}};
        default:
            return {{MBID_OK, QMessageBox::Ok, ""}};
    }
}

QMessageBox::Icon IconOf(ULONG style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        case MB_ICONHAND:
            return QMessageBox::Critical;
        default:
            return QMessageBox::NoIcon;
    }
}

int DefaultIndexOf(ULONG style) {
    if (style & MB_DEFBUTTON3) return 2;
    if (style & MB_DEFBUTTON2) return 1;
    return 0;
}

// What Esc answers: Cancel, else No, else the only button.
ULONG EscapeAnswerOf(ULONG style) {
    // MB_YESNOCANCEL gives Cancel and MB_YESNO gives No. MB_ABORTRETRYIGNORE has neither and more
    // than one button, so it gives MBID_ERROR.
    const std::vector<Button> buttons = ButtonsOf(style);
    for (ULONG answer : {MBID_CANCEL, MBID_NO}) {
        for (const Button& button : buttons) {
            if (button.answer == answer) return answer;
        }
    }
    return buttons.size() == 1 ? buttons.front().answer : MBID_ERROR;
}

ULONG DefaultAnswerOf(ULONG style) {
    const std::vector<Button> buttons = ButtonsOf(style);
    // A default past the last button falls back to the last: MB_OKCANCEL with MB_DEFBUTTON3 asks
    // for index 2, is held to 1 and answers MBID_CANCEL.
    return buttons[std::min<size_t>(size_t(DefaultIndexOf(style)), buttons.size() - 1)].answer;
}

// Platforms whose windows nobody sees.
bool OnUnseenPlatform() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void SayOnStderr(const std::string& title, const std::string& text) {
    const std::string line = "pennant: " + (title.empty() ? std::string() : title + ": ") + text + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace

ULONG QtMessageBox::messageBox(HWND, HWND, const std::string& text, const std::string& title, USHORT, ULONG style) {
    if (quitting && quitting()) return EscapeAnswerOf(style);
    if (unseen || (OnUnseenPlatform() && !shownOffscreen)) {
        SayOnStderr(title, text);
        return DefaultAnswerOf(style);
    }
    QMessageBox box;
    box.setIcon(IconOf(style));
    box.setWindowIcon(ProgramIcon());
    box.setWindowTitle(ToQt(title));
    box.setText(ToQt(text));
    // Without this Qt guesses the format, and text that looks like markup would be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    // A question asked from a window kept above the others must not open behind it.
    const QWidget* asking = QApplication::activeModalWidget();
    if ((style & MB_SYSTEMMODAL) || (asking && (asking->windowFlags() & Qt::WindowStaysOnTopHint)))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);

    std::vector<QAbstractButton*> buttons;
    for (const Button& button : ButtonsOf(style)) {
        QAbstractButton* made = button.standard != QMessageBox::NoButton
                                    ? static_cast<QAbstractButton*>(box.addButton(button.standard))
                                    : box.addButton(QString::fromLatin1(button.text), QMessageBox::AcceptRole);
        // Stored as uint to match the toUInt() that reads the answer back after exec().
        made->setProperty(kAnswerProperty, uint(button.answer));
        buttons.push_back(made);
    }
    // Help stays out of the buttons list, so it cannot shift or become the default.
    if (style & MB_HELP) {
        QAbstractButton* help = box.addButton(QMessageBox::Help);
        help->setProperty(kAnswerProperty, uint(MBID_HELP));
    }
    const size_t defaultIndex = std::min<size_t>(size_t(DefaultIndexOf(style)), buttons.size() - 1);
    if (auto* push = qobject_cast<QPushButton*>(buttons[defaultIndex])) box.setDefaultButton(push);

    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    // With no button recorded for the closing of the box there is no answer to read.
    if (!pressed) return MBID_ERROR;
    return ULONG(pressed->property(kAnswerProperty).toUInt());
}

void QtMessageBox::alarm(HWND, ULONG) { QApplication::beep(); }

}  // namespace pm::qt
