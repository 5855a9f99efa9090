/*
 * Finds the kind of widget by trying casts in turn, then sets or reads its text in the program's
 * form. Edit fields carry plain text, where "~" is an ordinary character, while buttons and group
 * boxes convert it to and from Qt's mnemonic mark. Other widgets are left alone when set and read
 * as empty.
 */
#include "pm/qt/control_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "pm/qt/pm_text.h"

namespace pm::qt {

void SetControlText(QWidget* control, const std::string& text) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(ToQt(text));
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
        multi->setPlainText(ToQt(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(MnemonicToQt(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(MnemonicToQt(text));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label shows its mnemonic only when it has a control to lead to.
        label->setText(label->buddy() ? MnemonicToQt(text) : WithoutMnemonic(text));
    }
}

std::string ControlText(const QWidget* control) {
    if (auto* line = qobject_cast<const QLineEdit*>(control)) return FromQt(line->text());
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(control)) return FromQt(multi->toPlainText());
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return MnemonicFromQt(button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return MnemonicFromQt(group->title());
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        // Follows the same buddy test as setting does. Without a buddy the mnemonic was removed on
        // the way in, so the text read back lacks its "~".
        return label->buddy() ? MnemonicFromQt(label->text()) : FromQt(label->text());
    }
    return {};
}

}  // namespace pm::qt
