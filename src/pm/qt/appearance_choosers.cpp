#include "pm/qt/appearance_choosers.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "pm/qt/font_string.h"
#include "pm/qt/presentation.h"
#include "pm/qt/program_icon.h"

namespace pm::qt {

namespace {

void ShowSlot(QListWidgetItem* row, ULONG id, const std::optional<std::string>& value) {
    QColor color;
    const bool set = value && ColorFromBytes(*value, color);
    row->setText(QString::fromLatin1(ColorSlotName(id)) + (set ? QString() : QStringLiteral(" (default)")));
    QPixmap swatch(16, 16);
    swatch.fill(set ? color : QColor(Qt::transparent));
    row->setIcon(QIcon(swatch));
}

}  // namespace

std::optional<std::string> ChooseFontString(QWidget* parent, const QFont& current) {
    QFontDialog dialog(current, parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowIcon(ProgramIcon());
    dialog.setWindowTitle(QStringLiteral("Pennant - Menu Font"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FontToString(dialog.selectedFont());
}

void RunColorChooser(QWidget* parent, const ColorSlotAccess& access) {
    QDialog dialog(parent);
    dialog.setWindowIcon(ProgramIcon());
    dialog.setWindowTitle(QStringLiteral("Pennant - Menu Colors"));
    auto* list = new QListWidget(&dialog);
    for (ULONG id : access.ids) ShowSlot(new QListWidgetItem(list), id, access.query(id));
    list->setCurrentRow(0);

    auto* change = new QPushButton(QStringLiteral("&Change..."), &dialog);
    auto* reset = new QPushButton(QStringLiteral("&Default"), &dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->addButton(change, QDialogButtonBox::ActionRole);
    buttons->addButton(reset, QDialogButtonBox::ActionRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    const auto selected = [&]() -> std::optional<ULONG> {
        const int row = list->currentRow();
        if (row < 0 || row >= int(access.ids.size())) return std::nullopt;
        return access.ids[size_t(row)];
    };
    const auto changeColor = [&] {
        const std::optional<ULONG> id = selected();
        if (!id) return;
        QColor initial = Qt::white;
        if (const auto value = access.query(*id)) ColorFromBytes(*value, initial);
        QColorDialog chooser(initial, &dialog);
        chooser.setOption(QColorDialog::DontUseNativeDialog);
        chooser.setWindowIcon(ProgramIcon());
        chooser.setWindowTitle(QString::fromLatin1(ColorSlotName(*id)));
        if (chooser.exec() != QDialog::Accepted) return;
        access.set(*id, ColorToBytes(chooser.selectedColor()));
        ShowSlot(list->currentItem(), *id, access.query(*id));
    };
    QObject::connect(change, &QPushButton::clicked, &dialog, changeColor);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, changeColor);
    QObject::connect(reset, &QPushButton::clicked, &dialog, [&] {
        if (const std::optional<ULONG> id = selected()) {
            access.reset(*id);
            ShowSlot(list->currentItem(), *id, access.query(*id));
        }
    });

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(360, 420);
    dialog.exec();
}

}  // namespace pm::qt
