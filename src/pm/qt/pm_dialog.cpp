/*
 * Builds a dialog's widgets from a template and turns their Qt signals into callbacks. The
 * constructor settles the window size first, then builds the controls, and then links labels to
 * the controls that follow them. Changes, clicks and selections go through notify() to onControl,
 * while push buttons and closing go to onCommand. Drags over the dialog or its controls meet in
 * takeDragEvent(). Closing is left to the receiver: reject() only reports a cancel, and dismiss()
 * ends the dialog.
 */
#include "pm/qt/pm_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include "pm/dialog.h"
#include "pm/qt/character_limit.h"
#include "pm/qt/control_text.h"
#include "pm/qt/dragged_files.h"
#include "pm/qt/font_string.h"
#include "pm/qt/pm_text.h"
#include "pm/qt/program_icon.h"

namespace pm::qt {

namespace {

using pennant::ControlKind;
using pennant::ControlTemplate;

// Used for a single-line entry whose template gives a limit of 0.
constexpr USHORT kDefaultEntryLimit = 32;
constexpr const char* kTextLimitProperty = "pmTextLimit";

bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::Static && kind != ControlKind::Icon && kind != ControlKind::GroupBox &&
           kind != ControlKind::Frame;
}

// DragLeave is left out because its event is not a QDropEvent, the type takeDragEvent() casts to.
bool IsDragEvent(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// A multi-line entry has no built-in limit: cut what goes past it.
void KeepWithinLimit(QPlainTextEdit* edit) {
    const int limit = edit->property(kTextLimitProperty).toInt();
    const QString text = edit->toPlainText();
    // A limit of 0, or a property that was never set, means no limit.
    if (limit <= 0 || CharacterCount(text) <= limit) return;
    QTextCursor cursor(edit->document());
    cursor.setPosition(CharacterPrefixLength(text, limit));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // Removing the text emits textChanged, which leads back here from the connected slot; the text
    // then fits, so the inner call returns at the check above.
    cursor.removeSelectedText();
    edit->moveCursor(QTextCursor::End);
}

// An entry's own text and background colours, where its template gives them.
void ApplyEntryColors(QWidget* entry, const ControlTemplate& source) {
    QPalette palette = entry->palette();
    // All three groups are set, so the colours stay when the window loses the focus or the entry
    // is disabled. A negative colour leaves the palette's own.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (source.textColor >= 0) palette.setColor(group, QPalette::Text, QColor::fromRgb(QRgb(source.textColor)));
        if (source.backgroundColor >= 0)
            palette.setColor(group, QPalette::Base, QColor::fromRgb(QRgb(source.backgroundColor)));
    }
    entry->setPalette(palette);
}

}  // namespace

void PmListBox::keyPressEvent(QKeyEvent* event) {
    // Enter is taken only when onEnter is set. Accepting it keeps the key from the dialog, where
    // QDialog would press the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
        onEnter();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

PmDialog::PmDialog(const pennant::DialogTemplate& source, QWidget* parent)
    // A title and a close button; a dialog of fixed size has nothing to minimise or maximise.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(ToQt(source.title));
    setWindowIcon(ProgramIcon());
    // Has to come before the controls are built: they are created on surface_, which this call may
    // replace.
    fitOntoScreen(source, parent);
    if (source.keepAbove) setWindowFlag(Qt::WindowStaysOnTopHint);

    // Pairs each widget with its template for the passes below, which need all controls to exist.
    std::vector<std::pair<const ControlTemplate*, QWidget*>> built;
    for (const ControlTemplate& control : source.controls) {
        QWidget* widget = build(control);
        widget->setProperty(kControlIdProperty, uint(control.id));
        widget->setGeometry(control.x, control.y, control.cx, control.cy);
        widget->setEnabled(!control.disabled);
        if (!control.font.empty()) widget->setFont(FontFromString(std::string(control.font), widget->font()));
        // A label with room for two lines of its font wraps, from the top.
        auto* label = qobject_cast<QLabel*>(widget);
        // Measured after the control's own font is set. With a line height of 16, a label 32 high
        // wraps and one 31 high stays on one line.
        if (label && control.kind == ControlKind::Static && control.cy >= 2 * QFontMetrics(widget->font()).height()) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        controls_.emplace_back(control.id, widget);
        built.emplace_back(&control, widget);
    }
    // A label's mnemonic leads to the next control that takes the focus.
    for (size_t i = 0; i < built.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(built[i].second);
        if (!label || built[i].first->kind != ControlKind::Static) continue;
        for (size_t next = i + 1; next < built.size(); ++next) {
            if (TakesFocus(built[next].first->kind)) {
                // The first control that takes the focus ends the search, but it becomes the buddy
                // only when the text marks a mnemonic with "~".
                if (built[i].first->text.find('~') != std::string_view::npos) label->setBuddy(built[next].second);
                break;
            }
        }
        // buildStatic() leaves the text out because it is set here, once the buddy is known: a
        // QLabel takes an ampersand as a mnemonic only when it has a buddy.
        SetControlText(label, std::string(built[i].first->text));
    }
    // Group boxes are frames behind their buttons.
    for (auto& [control, widget] : built) {
        if (control->kind == ControlKind::GroupBox) widget->lower();
    }
    if (source.acceptsDrops) {
        setAcceptDrops(true);
        // A control that accepts drops itself, such as a line edit, would receive the drag in
        // place of the dialog; the filter sees it first.
        for (auto& [control, widget] : built) widget->installEventFilter(this);
    }
}

// A dialog larger than its screen (at a large scale, say) keeps its layout
// and scrolls inside a window the screen holds, rather than running off it.
void PmDialog::fitOntoScreen(const pennant::DialogTemplate& source, QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Room for the window manager's title bar and borders.
    constexpr int kFrameRoom = 40;
    // Takes 10 pixels off the width and 40 off the height: an available area of 1920 x 1040 leaves
    // 1910 x 1000.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(kFrameRoom / 4, kFrameRoom) : QSize();
    if (!screen || (source.cx <= room.width() && source.cy <= room.height())) {
        setFixedSize(source.cx, source.cy);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    surface_ = new QWidget;
    surface_->setFixedSize(source.cx, source.cy);
    // The scroll area takes ownership of the surface, which was created without a parent.
    scroll->setWidget(surface_);
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    // A scroll bar for one direction takes its room from the other. A 600 x 1200 dialog in a room
    // of 1910 x 1000 with a bar of 15 wants 615 x 1200 and gets 615 x 1000, so it scrolls only
    // vertically.
    const QSize wanted(source.cx + (source.cy > room.height() ? bar : 0),
                       source.cy + (source.cx > room.width() ? bar : 0));
    setFixedSize(wanted.boundedTo(room));
    scroll->setGeometry(rect());
}

QWidget* PmDialog::build(const ControlTemplate& source) {
    switch (source.kind) {
        case ControlKind::Static:
            return buildStatic(source);
        case ControlKind::Frame: {
            auto* frame = new QFrame(surface_);
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            return frame;
        }
        case ControlKind::Icon:
            return buildIcon(source);
        case ControlKind::Entry:
            return buildEntry(source);
        case ControlKind::MultiLineEntry:
            return buildMultiLineEntry(source);
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            return buildButton(source);
        case ControlKind::GroupBox: {
            auto* group = new QGroupBox(surface_);
            group->setTitle(MnemonicToQt(source.text));
            return group;
        }
        case ControlKind::ListBox:
            return buildListBox(source);
    }
    // Reached only by a kind outside the cases above; the constructor uses the returned pointer
    // without a check, so it still gets a widget.
    return new QWidget(surface_);
}

QWidget* PmDialog::buildStatic(const ControlTemplate& source) {
    auto* label = new QLabel(surface_);
    if (source.rightAligned) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget* PmDialog::buildEntry(const ControlTemplate& source) {
    auto* entry = new QLineEdit(surface_);
    const int limit = source.textLimit ? source.textLimit : kDefaultEntryLimit;
    // QLineEdit counts its maximum length in UTF-16 units, so this is only the outer bound; the
    // validator holds the limit in characters.
    entry->setMaxLength(CharacterLimit::Utf16Room(limit));
    entry->setValidator(new CharacterLimit(limit, entry));
    entry->setText(ToQt(source.text));
    entry->setReadOnly(source.readOnly);
    ApplyEntryColors(entry, source);
    const USHORT id = source.id;
    // Connected after setText(), so the initial text raises no EN_CHANGE. Text the program sets
    // later does, since textChanged does not tell typing from setting.
    connect(entry, &QLineEdit::textChanged, this, [this, id] { notify(id, EN_CHANGE); });
    return entry;
}

QWidget* PmDialog::buildMultiLineEntry(const ControlTemplate& source) {
    auto* entry = new QPlainTextEdit(surface_);
    entry->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // KeepWithinLimit() reads the limit from this property. Here 0 stays 0 and means no limit,
    // unlike in a single-line entry.
    entry->setProperty(kTextLimitProperty, int(source.textLimit));
    entry->setPlainText(ToQt(source.text));
    entry->setReadOnly(source.readOnly);
    ApplyEntryColors(entry, source);
    // Tab moves on to the next control, as in a dialog it should.
    entry->setTabChangesFocus(true);
    const USHORT id = source.id;
    connect(entry, &QPlainTextEdit::textChanged, this, [this, entry, id] {
        // Cuts before notifying, so whoever handles EN_CHANGE reads a text that is already within
        // the limit.
        KeepWithinLimit(entry);
        notify(id, EN_CHANGE);
    });
    return entry;
}

QWidget* PmDialog::buildButton(const ControlTemplate& source) {
    const USHORT id = source.id;
    const QString text = MnemonicToQt(source.text);
    switch (source.kind) {
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(text, surface_);
            // Exclusive within the template's group only, not the whole
            // dialog: a button group overrides the parent-wide exclusivity.
            // It stays auto-exclusive, which is what makes it a radio button
            // to accessibility (a checkable button that is not is a check box).
            QButtonGroup*& group = radioGroups_[source.group];
            // group is a reference, so the new button group is stored in radioGroups_ and later
            // radio buttons with the same group number join it.
            if (!group) group = new QButtonGroup(this);
            group->addButton(radio);
            // clicked comes from the user's action and not from setChecked(), so
            // setButtonChecked() raises no BN_CLICKED.
            connect(radio, &QRadioButton::clicked, this, [this, id] { notify(id, BN_CLICKED); });
            return radio;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(text, surface_);
            connect(check, &QCheckBox::clicked, this, [this, id] { notify(id, BN_CLICKED); });
            return check;
        }
        default: {
            auto* push = new QPushButton(text, surface_);
            // With autoDefault, Enter presses the push button that has the focus; otherwise it
            // presses the default one.
            push->setAutoDefault(true);
            push->setDefault(source.kind == ControlKind::DefaultPushButton);
            connect(push, &QPushButton::clicked, this, [this, id] {
                if (onCommand) onCommand(id, CMDSRC_PUSHBUTTON);
            });
            return push;
        }
    }
}

QWidget* PmDialog::buildListBox(const ControlTemplate& source) {
    auto* list = new PmListBox(surface_);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    const USHORT id = source.id;
    // Also sent when the program changes the selection, not only on a click.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, id] { notify(id, LN_SELECT); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, id] { notify(id, LN_ENTER); });
    // The Enter key gives the same notification as a double click.
    list->onEnter = [this, id] { notify(id, LN_ENTER); };
    return list;
}

QWidget* PmDialog::buildIcon(const ControlTemplate& source) {
    auto* panel = new QLabel(surface_);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAlignment(Qt::AlignCenter);
    // A 40 x 32 control gives 32 - 12 = 20; one 16 high would give 4 and is raised to 8.
    const int side = std::max(8, std::min(source.cx, source.cy) - 12);
    panel->setPixmap(ProgramPixmap(side));
    return panel;
}

QWidget* PmDialog::control(USHORT id) const {
    // Should an id occur twice, the control that comes first in the template is found.
    for (const auto& [controlId, widget] : controls_) {
        if (controlId == id) return widget;
    }
    return nullptr;
}

void PmDialog::notify(USHORT id, USHORT code) {
    if (onControl) onControl(id, code);
}

// Returns true for a refused drag as well, so that neither the base class nor the control under
// the pointer goes on to handle it. False means the event is no drag, or the dialog takes no
// drops.
bool PmDialog::takeDragEvent(QEvent* event) {
    if (!acceptDrops() || !IsDragEvent(event->type())) return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const std::optional<DRAGINFO> files = drag->mimeData() ? DraggedFiles(*drag->mimeData()) : std::nullopt;
    if (!files) {
        drag->ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        drag->acceptProposedAction();
        if (onDrop) onDrop(*files);
        return true;
    }
    // Asked again for each enter and move, so the answer may change during the drag. Without an
    // onDragOver the drag is refused.
    if (onDragOver && onDragOver(*files)) {
        drag->acceptProposedAction();
    } else {
        drag->ignore();
    }
    return true;
}

bool PmDialog::event(QEvent* event) {
    if (takeDragEvent(event)) return true;
    return QDialog::event(event);
}

bool PmDialog::eventFilter(QObject* watched, QEvent* event) {
    if (takeDragEvent(event)) return true;
    return QDialog::eventFilter(watched, event);
}

// Escape and the close button both arrive here. QDialog::reject() is not called, so the dialog
// stays open until the receiver of the command calls dismiss().
void PmDialog::reject() {
    if (onCommand) onCommand(USHORT(DID_CANCEL), CMDSRC_OTHER);
}

void PmDialog::dismiss(ULONG result) {
    // Both fields are set before done(), which ends a running exec() and emits finished, so code
    // that reacts to either finds them filled in. done() takes an int; result_ keeps the value as
    // given.
    dismissed_ = true;
    result_ = result;
    QDialog::done(int(result));
}

void PmDialog::setTextLimit(USHORT id, USHORT limit) {
    QWidget* widget = control(id);
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
        if (auto* characters = entry->findChild<CharacterLimit*>()) characters->setCharacters(limit);
        entry->setMaxLength(CharacterLimit::Utf16Room(limit));
        const QString text = entry->text();
        // setMaxLength() cuts by UTF-16 units only, so the text can still hold too many
        // characters.
        if (CharacterCount(text) > limit) entry->setText(text.left(CharacterPrefixLength(text, limit)));
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        multi->setProperty(kTextLimitProperty, int(limit));
        // Applies the new limit to the present text at once instead of waiting for the next
        // change.
        KeepWithinLimit(multi);
    }
}

void PmDialog::setButtonChecked(USHORT id, bool checked) {
    QWidget* widget = control(id);
    // Both casts also give null for an unknown id, so the static_cast below is reached only with a
    // radio button or a check box.
    if (!qobject_cast<QRadioButton*>(widget) && !qobject_cast<QCheckBox*>(widget)) return;
    auto* button = static_cast<QAbstractButton*>(widget);
    // An exclusive group will not let its checked button go by itself.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !checked) group->setExclusive(false);
    button->setChecked(checked);
    // Restored right away, so the next click again clears the other buttons of the group. Checking
    // a button needs no such step, as the group then unchecks the former one itself.
    if (exclusive && !checked) group->setExclusive(true);
}

}  // namespace pm::qt
