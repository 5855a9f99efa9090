/*
 * Turns stored presentation parameters into a widget's font and palette by way of a table that
 * maps each colour id to palette roles and colour groups. ApplyPresentation starts from the
 * application's defaults, walks the table in its own order and lets SetRoles write each colour it
 * finds. Because it does not build on the widget's current look, a parameter that has been removed
 * loses its effect at the next call.
 */
#include "pm/qt/presentation.h"

#include <QApplication>
#include <QPalette>
#include <initializer_list>

#include "pm/qt/font_string.h"

namespace pm::qt {

namespace {

// Which palette groups a slot writes: Active and Inactive, Disabled alone, or all three.
enum Groups { kEnabledGroups, kDisabledGroup, kAllGroups };

struct ColorSlot {
    ULONG id;
    Groups groups;
    std::initializer_list<QPalette::ColorRole> roles;
};

// Generic slots first: the menu-specific ones below override them.
const ColorSlot kColorSlots[] = {
    {PP_FOREGROUNDCOLOR, kEnabledGroups, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}},
    {PP_BACKGROUNDCOLOR, kAllGroups, {QPalette::Window, QPalette::Button, QPalette::Base}},
    {PP_HILITEFOREGROUNDCOLOR, kAllGroups, {QPalette::HighlightedText}},
    {PP_HILITEBACKGROUNDCOLOR, kAllGroups, {QPalette::Highlight}},
    {PP_DISABLEDFOREGROUNDCOLOR, kDisabledGroup, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}},
    {PP_DISABLEDBACKGROUNDCOLOR, kDisabledGroup, {QPalette::Window, QPalette::Button, QPalette::Base}},
    {PP_BORDERCOLOR, kAllGroups, {QPalette::Mid}},
    {PP_ACTIVECOLOR, kAllGroups, {}},
    {PP_INACTIVECOLOR, kAllGroups, {}},
    {PP_ACTIVETEXTFGNDCOLOR, kAllGroups, {}},
    {PP_ACTIVETEXTBGNDCOLOR, kAllGroups, {}},
    {PP_INACTIVETEXTFGNDCOLOR, kAllGroups, {}},
    {PP_INACTIVETEXTBGNDCOLOR, kAllGroups, {}},
    {PP_SHADOW, kAllGroups, {QPalette::Shadow}},
    {PP_MENUFOREGROUNDCOLOR, kEnabledGroups, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}},
    {PP_MENUBACKGROUNDCOLOR, kAllGroups, {QPalette::Window, QPalette::Button, QPalette::Base}},
    {PP_MENUHILITEFGNDCOLOR, kAllGroups, {QPalette::HighlightedText}},
    {PP_MENUHILITEBGNDCOLOR, kAllGroups, {QPalette::Highlight}},
    {PP_MENUDISABLEDFGNDCOLOR, kDisabledGroup, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}},
    {PP_MENUDISABLEDBGNDCOLOR, kDisabledGroup, {QPalette::Window, QPalette::Button, QPalette::Base}},
};

// Returns null for an id that is not in the table. A slot with no roles is still found, so
// HasPaletteRole checks both.
const ColorSlot* FindSlot(ULONG id) {
    for (const ColorSlot& slot : kColorSlots) {
        if (slot.id == id) return &slot;
    }
    return nullptr;
}

void SetRoles(QPalette& palette, const ColorSlot& slot, const QColor& color) {
    for (const QPalette::ColorRole role : slot.roles) {
        // kAllGroups passes this test and the one below, so it reaches all three groups.
        if (slot.groups != kDisabledGroup) {
            palette.setColor(QPalette::Active, role, color);
            palette.setColor(QPalette::Inactive, role, color);
        }
        if (slot.groups != kEnabledGroups) palette.setColor(QPalette::Disabled, role, color);
    }
}

}  // namespace

std::string ColorToBytes(const QColor& color) {
    // Red 0x11, green 0x22, blue 0x33 is stored as the bytes 33 22 11 00.
    return std::string{char(color.blue()), char(color.green()), char(color.red()), '\0'};
}

bool ColorFromBytes(const std::string& value, QColor& color) {
    // Three bytes are enough, as the fourth is not read; on failure the caller's colour stays
    // untouched.
    if (value.size() < 3) return false;
    // A plain char may be signed: without the cast 0xFF would be read as -1, which is no valid
    // colour component.
    const auto byte = [&](size_t i) { return int(static_cast<unsigned char>(value[i])); };
    color = QColor(byte(2), byte(1), byte(0));
    return true;
}

bool HasPaletteRole(ULONG id) {
    const ColorSlot* slot = FindSlot(id);
    return slot && slot->roles.size() > 0;
}

void ApplyPresentation(QWidget* widget, const PresParams& params) {
    if (!widget) return;
    auto font = params.find(PP_FONTNAMESIZE);
    if (font != params.end()) {
        widget->setFont(FontFromString(font->second, QApplication::font(widget)));
    } else {
        // A default QFont clears a font set earlier, so the widget inherits again.
        widget->setFont(QFont());
    }

    QPalette palette = QApplication::palette(widget);
    bool anyColor = false;
    // The order of the table decides, not that of the map: with both PP_BACKGROUNDCOLOR and
    // PP_MENUBACKGROUNDCOLOR set, the menu colour is written later and wins.
    for (const ColorSlot& slot : kColorSlots) {
        auto value = params.find(slot.id);
        QColor color;
        if (value == params.end() || !ColorFromBytes(value->second, color)) continue;
        SetRoles(palette, slot, color);
        // A slot without roles changes nothing in the palette, so it does not count as a colour;
        // with none counted, the widget goes back to its inherited palette.
        anyColor = anyColor || slot.roles.size() > 0;
    }
    widget->setPalette(anyColor ? palette : QPalette());
    // Child widgets that paint no background (entries do) show the colours.
    if (params.count(PP_BACKGROUNDCOLOR)) widget->setAutoFillBackground(true);
}

}  // namespace pm::qt
