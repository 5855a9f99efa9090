// A modal dialog built from a dialog template: its controls at the
// template's pixel positions, their clicks, edits and selections reported
// as PM commands and control notifications.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "pm/drag.h"
#include "pm/types.h"
#include "resources/dialog_templates.h"

class QButtonGroup;

namespace pm::qt {

// Every control widget carries its id under this property.
inline constexpr const char* kControlIdProperty = "pmControlId";

// A list box: Enter on a line is LN_ENTER, as a double click is.
class PmListBox : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;
    std::function<void()> onEnter;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class PmDialog : public QDialog {
    Q_OBJECT
  public:
    PmDialog(const pennant::DialogTemplate& source, QWidget* parent);

    // The first control with this id, or null.
    QWidget* control(USHORT id) const;
    const std::vector<std::pair<USHORT, QWidget*>>& controls() const { return controls_; }

    std::function<void(USHORT id, USHORT source)> onCommand;
    std::function<void(USHORT id, USHORT code)> onControl;
    // Files dragged over a dialog that accepts drops: whether it would take
    // them (DM_DRAGOVER), and the drop itself (DM_DROP).
    std::function<bool(const DRAGINFO& files)> onDragOver;
    std::function<void(const DRAGINFO& files)> onDrop;

    void dismiss(ULONG result);
    bool dismissed() const { return dismissed_; }
    ULONG dismissResult() const { return result_; }

    void setTextLimit(USHORT id, USHORT limit);
    void setButtonChecked(USHORT id, bool checked);

  protected:
    // Esc and the window's close button: the procedure decides (DID_CANCEL).
    void reject() override;
    // Drops over the dialog and over any of its controls are the dialog's own.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitOntoScreen(const pennant::DialogTemplate& source, QWidget* parent);
    QWidget* build(const pennant::ControlTemplate& source);
    QWidget* buildEntry(const pennant::ControlTemplate& source);
    QWidget* buildMultiLineEntry(const pennant::ControlTemplate& source);
    QWidget* buildButton(const pennant::ControlTemplate& source);
    QWidget* buildListBox(const pennant::ControlTemplate& source);
    QWidget* buildIcon(const pennant::ControlTemplate& source);
    QWidget* buildStatic(const pennant::ControlTemplate& source);
    void notify(USHORT id, USHORT code);
    bool takeDragEvent(QEvent* event);

    // What the controls stand on: the dialog, or the content of its scroll
    // area when the dialog is larger than the screen.
    QWidget* surface_ = this;
    std::vector<std::pair<USHORT, QWidget*>> controls_;
    std::map<int, QButtonGroup*> radioGroups_;
    bool dismissed_ = false;
    ULONG result_ = DID_ERROR;
};

}  // namespace pm::qt
