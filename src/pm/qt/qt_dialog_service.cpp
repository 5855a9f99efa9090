/*
 * Runs modal dialogs for a window procedure and carries out its requests on their controls. dlgBox
 * builds the dialog from a template, registers handles for it and its controls, turns widget
 * callbacks into messages, and blocks until the dialog is dismissed. The other methods are called
 * with the dialog's handle in the meantime: they find the widget through dialogOf or controlOf and
 * report failure by their return value when there is none.
 */
#include "pm/qt/qt_dialog_service.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

#include "pm/qt/control_text.h"
#include "pm/qt/pm_dialog.h"
#include "pm/qt/pm_text.h"
#include "pm/qt/qt_window_service.h"

namespace pm::qt {

namespace {

QListWidget* AsList(QWidget* widget) { return qobject_cast<QListWidget*>(widget); }

}  // namespace

QtDialogService::QtDialogService(QtWindowService& windows) : windows_(windows) {}

// The pointer itself is kept, so the template must outlive its use here.
void QtDialogService::addTemplate(const pennant::DialogTemplate* dialog) { extraTemplates_.push_back(dialog); }

const pennant::DialogTemplate* QtDialogService::findTemplate(ULONG id) const {
    // Added templates are searched first, so one with the same id as a built-in template takes its
    // place; among added ones the earliest wins.
    for (const pennant::DialogTemplate* dialog : extraTemplates_) {
        if (dialog->id == id) return dialog;
    }
    return pennant::FindDialogTemplate(id);
}

ULONG QtDialogService::dlgBox(HWND, HWND owner, PFNWP proc, ULONG dialogId, void* createParams) {
    const pennant::DialogTemplate* source = findTemplate(dialogId);
    if (!source || windows_.quitting()) return DID_ERROR;
    QWidget* ownerWidget = windows_.widgetOf(owner);
    // The procedure can cause the dialog to be destroyed while it handles a message. The QPointer
    // then turns null, which the checks below rely on.
    QPointer<PmDialog> dialog = new PmDialog(*source, ownerWidget ? ownerWidget->window() : nullptr);

    WindowEntry entry;
    entry.kind = WindowKind::Dialog;
    entry.widget = dialog.data();
    entry.proc = proc;
    entry.owner = owner;
    entry.id = USHORT(dialogId);
    // The dialog and its controls get their handles before the first message, so the procedure can
    // reach every control from WM_INITDLG on.
    const HWND hwnd = windows_.registerWindow(entry);
    std::vector<HWND> controls;
    for (const auto& [id, widget] : dialog->controls()) {
        WindowEntry control;
        control.kind = WindowKind::Control;
        control.widget = widget;
        control.owner = hwnd;
        control.id = id;
        controls.push_back(windows_.registerWindow(control));
    }

    dialog->onCommand = [this, hwnd](USHORT id, USHORT source) {
        windows_.sendMsg(hwnd, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(source, 1));
    };
    dialog->onControl = [this, hwnd](USHORT id, USHORT code) {
        windows_.sendMsg(hwnd, WM_CONTROL, MPFROM2SHORT(id, code), MPARAM(windows_.windowFromID(hwnd, id)));
    };
    dialog->onDragOver = [this, hwnd](const DRAGINFO& files) {
        const MRESULT answer = windows_.sendMsg(hwnd, DM_DRAGOVER, MPARAM(&files), 0);
        // Just DOR_DROP in the low half of the answer accepts the files; any other answer refuses
        // them.
        return SHORT1FROMMP(answer) == DOR_DROP;
    };
    dialog->onDrop = [this, hwnd](const DRAGINFO& files) { windows_.sendMsg(hwnd, DM_DROP, MPARAM(&files), 0); };

    // This is sent before exec, so the procedure can fill the controls before the dialog appears.
    // If it dismisses the dialog here, exec is skipped and the result is returned at once.
    windows_.sendMsg(hwnd, WM_INITDLG, 0, MPARAM(createParams));
    if (dialog && !dialog->dismissed()) dialog->exec();

    // The result is read while the dialog still exists; a dialog that was destroyed early counts
    // as DID_ERROR.
    const ULONG result = dialog ? dialog->dismissResult() : DID_ERROR;
    // The handles are withdrawn before the widgets go, so none is left registered for a deleted
    // widget. Deleting the dialog takes its controls along, and does nothing if it is already
    // gone.
    for (HWND control : controls) windows_.forgetWindow(control);
    windows_.forgetWindow(hwnd);
    delete dialog.data();
    return result;
}

PmDialog* QtDialogService::dialogOf(HWND dialog) {
    WindowEntry* entry = windows_.registry().find(dialog);
    // The handle may belong to a control or another kind of window; such a handle gives null, as
    // an unknown one does.
    if (!entry || entry->kind != WindowKind::Dialog) return nullptr;
    return qobject_cast<PmDialog*>(entry->widget.data());
}

QWidget* QtDialogService::controlOf(HWND dialog, USHORT id) {
    PmDialog* widget = dialogOf(dialog);
    return widget ? widget->control(id) : nullptr;
}

bool QtDialogService::dismissDlg(HWND dialog, ULONG result) {
    PmDialog* widget = dialogOf(dialog);
    if (!widget) return false;
    widget->dismiss(result);
    return true;
}

MRESULT QtDialogService::defDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM) {
    // By default a command ends the dialog with the command's id as its result: a button with id 7
    // makes dlgBox return 7. Other messages are ignored.
    if (msg == WM_COMMAND) dismissDlg(dialog, SHORT1FROMMP(mp1));
    return 0;
}

bool QtDialogService::setDlgItemText(HWND dialog, USHORT id, const std::string& text) {
    QWidget* control = controlOf(dialog, id);
    if (!control) return false;
    SetControlText(control, text);
    return true;
}

std::string QtDialogService::queryDlgItemText(HWND dialog, USHORT id) {
    QWidget* control = controlOf(dialog, id);
    return control ? ControlText(control) : std::string();
}

bool QtDialogService::setTextLimit(HWND dialog, USHORT id, USHORT limit) {
    PmDialog* widget = dialogOf(dialog);
    // The setter returns nothing, so a missing control has to be caught here to report false.
    if (!widget || !widget->control(id)) return false;
    widget->setTextLimit(id, limit);
    return true;
}

bool QtDialogService::enableControl(HWND dialog, USHORT id, bool enable) {
    QWidget* control = controlOf(dialog, id);
    if (!control) return false;
    control->setEnabled(enable);
    return true;
}

bool QtDialogService::setControlFocus(HWND dialog, USHORT id) {
    QWidget* control = controlOf(dialog, id);
    if (!control) return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

bool QtDialogService::checkButton(HWND dialog, USHORT id, USHORT state) {
    PmDialog* widget = dialogOf(dialog);
    if (!widget || !widget->control(id)) return false;
    // Any state but BST_UNCHECKED checks the button.
    widget->setButtonChecked(id, state != BST_UNCHECKED);
    return true;
}

USHORT QtDialogService::queryButtonCheckstate(HWND dialog, USHORT id) {
    // A missing control and one that is no button both read as unchecked.
    auto* button = qobject_cast<QAbstractButton*>(controlOf(dialog, id));
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// Changing a list's lines is not a selection by the user: only selecting
// reports LN_SELECT.
SHORT QtDialogService::insertLboxItem(HWND dialog, USHORT id, SHORT index, const std::string& text) {
    QListWidget* list = AsList(controlOf(dialog, id));
    if (!list) return LIT_NONE;
    // Blocks the list's signals until the method returns; the view still updates, as it listens to
    // the model.
    const QSignalBlocker quiet(list);
    // An index out of range appends: in a list of 3 lines, both -1 and 7 insert at 3, and 3 is
    // returned.
    const int at = (index < 0 || index > list->count()) ? list->count() : index;
    list->insertItem(at, ToQt(text));
    return SHORT(at);
}

bool QtDialogService::deleteAllLboxItems(HWND dialog, USHORT id) {
    QListWidget* list = AsList(controlOf(dialog, id));
    if (!list) return false;
    const QSignalBlocker quiet(list);
    list->clear();
    return true;
}

SHORT QtDialogService::deleteLboxItem(HWND dialog, USHORT id, SHORT index) {
    QListWidget* list = AsList(controlOf(dialog, id));
    if (!list) return LIT_NONE;
    const QSignalBlocker quiet(list);
    // takeItem hands the item over to the caller, so it must be deleted. A bad index removes
    // nothing, and the unchanged count is returned.
    if (index >= 0 && index < list->count()) delete list->takeItem(index);
    return SHORT(list->count());
}

SHORT QtDialogService::queryLboxCount(HWND dialog, USHORT id) {
    QListWidget* list = AsList(controlOf(dialog, id));
    return list ? SHORT(list->count()) : SHORT(0);
}

SHORT QtDialogService::queryLboxSelectedItem(HWND dialog, USHORT id) {
    QListWidget* list = AsList(controlOf(dialog, id));
    if (!list) return LIT_NONE;
    // Asks each line whether it is selected, since the current row can be a line that is not. With
    // several selected, the topmost is returned.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected()) return SHORT(row);
    }
    return LIT_NONE;
}

bool QtDialogService::selectLboxItem(HWND dialog, USHORT id, SHORT index, bool select) {
    QListWidget* list = AsList(controlOf(dialog, id));
    if (!list) return false;
    // This comes before the range check, which would refuse LIT_NONE as an index.
    if (index == LIT_NONE && !select) {
        list->clearSelection();
        return true;
    }
    if (index < 0 || index >= list->count()) return false;
    if (select) {
        // The line becomes both current and the sole selection. Signals are not blocked here, so
        // the selection is reported.
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(index));
    } else {
        // Takes the selection off this line alone; the current row does not move.
        list->item(index)->setSelected(false);
    }
    return true;
}

std::string QtDialogService::queryLboxItemText(HWND dialog, USHORT id, SHORT index) {
    QListWidget* list = AsList(controlOf(dialog, id));
    // A missing list or a bad index gives an empty string, which the caller cannot tell from an
    // empty line.
    if (!list || index < 0 || index >= list->count()) return {};
    return FromQt(list->item(index)->text());
}

bool QtDialogService::setLboxItemText(HWND dialog, USHORT id, SHORT index, const std::string& text) {
    QListWidget* list = AsList(controlOf(dialog, id));
    if (!list || index < 0 || index >= list->count()) return false;
    // List lines carry no mnemonics, so a "~" is passed through as it stands, here and when the
    // text is read back.
    list->item(index)->setText(ToQt(text));
    return true;
}

}  // namespace pm::qt
