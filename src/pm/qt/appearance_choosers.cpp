/*
 * Runs Qt's font and colour dialogs modally and translates between their types and the program's
 * font strings and packed colours. Window handles are resolved to widgets first, and a handle
 * without a widget still gives a working dialog, only without a parent. A cancelled dialog yields
 * nullopt, so the caller can tell it from a choice.
 */
#include "pm/qt/appearance_choosers.h"

#include <QColorDialog>
#include <QFontDialog>

#include "pm/qt/font_string.h"
#include "pm/qt/presentation.h"
#include "pm/qt/program_icon.h"

namespace pm::qt {

std::optional<std::string> QtChoosers::chooseFont(HWND owner, HWND window, const std::string& font) {
    QWidget* shown = windows_.widgetOf(window);
    // The window's present font is the starting choice when `font` is empty, and otherwise the
    // base handed to FontFromString.
    const QFont base = shown ? shown->font() : QFont();
    QWidget* parent = windows_.widgetOf(owner);
    QFontDialog dialog(font.empty() ? base : FontFromString(font, base), parent ? parent->window() : nullptr);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowIcon(ProgramIcon());
    dialog.setWindowTitle(QStringLiteral("Pennant - Menu Font"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FontToString(dialog.selectedFont());
}

std::optional<std::int32_t> QtChoosers::chooseColor(HWND owner, const std::string& title, std::int32_t rgb) {
    QWidget* parent = windows_.widgetOf(owner);
    QColorDialog dialog(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), parent ? parent->window() : nullptr);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowIcon(ProgramIcon());
    dialog.setWindowTitle(QString::fromStdString(title));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    // Red is the high byte, as in the unpacking above: 255, 128, 0 gives 16744448, which is
    // 0xFF8000.
    return chosen.red() * 65536 + chosen.green() * 256 + chosen.blue();
}

bool QtChoosers::showsColor(ULONG id) { return HasPaletteRole(id); }

}  // namespace pm::qt
