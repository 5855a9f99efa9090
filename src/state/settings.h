// The stored settings: every record PENNANT.INI holds (options, user menus
// and their items, the startup list, the reminder table). The configuration
// reader fills one Settings and the writer reads it; each part keeps its
// run-time values in a record of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pm/types.h"
#include "state/fixed_string.h"

namespace pennant {

inline constexpr int MAX_MENUS = 7;
inline constexpr int MAX_ITEMS = 24;
inline constexpr int MAX_STARTUP = 10;
inline constexpr int MAX_REMINDERS = 32;
inline constexpr int MENU_COLOR_COUNT = 20;
inline constexpr std::size_t PATH_FIELD = 261;
// The Reminder pop-up repeats its sound every 0..32767 seconds.
inline constexpr std::int32_t MAX_REPEAT_SECONDS = 32767;

// Clock display modes: the ids of the Time/Date Options radio buttons.
inline constexpr int CLOCK_NONE = 101;
inline constexpr int CLOCK_TIME = 102;
inline constexpr int CLOCK_DATE = 103;
inline constexpr int CLOCK_TIME_DATE = 104;
inline constexpr int CLOCK_INTL_TIME = 105;
inline constexpr int CLOCK_INTL_DATE = 106;
inline constexpr int CLOCK_INTL_TIME_DATE = 107;

// Pop-up triggers.
inline constexpr int POPUP_CHORD = 0x0410;
inline constexpr int POPUP_BUTTON3 = 0x0419;

// MenuItem flag bits.
inline constexpr std::int16_t ITEM_WINDOWED = 0x001;
inline constexpr std::int16_t ITEM_FULLSCREEN = 0x002;
inline constexpr std::int16_t ITEM_PM = 0x004;
inline constexpr std::int16_t ITEM_DOS = 0x008;
inline constexpr std::int16_t ITEM_OS2 = 0x010;
inline constexpr std::int16_t ITEM_WINOS2 = 0x020;
inline constexpr std::int16_t ITEM_MINIMIZED = 0x040;
inline constexpr std::int16_t ITEM_MAXIMIZED = 0x080;
inline constexpr std::int16_t ITEM_WPS_OBJECT = 0x100;
inline constexpr std::int16_t ITEM_WPS_SETTINGS = 0x200;
inline constexpr int ITEM_FLAGS_MODULO = 1024;

// Reminder flag bits.
inline constexpr std::uint8_t REMIND_NEXT_HOUR = 0x01;
inline constexpr std::uint8_t REMIND_NEXT_DAY = 0x02;
inline constexpr std::uint8_t REMIND_NEXT_WEEK = 0x04;
inline constexpr std::uint8_t REMIND_NEXT_MONTH = 0x08;
inline constexpr std::uint8_t REMIND_NEXT_YEAR = 0x10;
inline constexpr std::uint8_t REMIND_REPEAT_MASK = 0x1F;
inline constexpr std::uint8_t REMIND_PLAY_SOUND = 0x20;
inline constexpr std::uint8_t REMIND_SOUND_ONLY = 0x40;
inline constexpr std::uint8_t REMIND_LAUNCH = 0x80;

// The 20 colour presentation parameters of the bar's menu, in file order.
inline constexpr std::array<ULONG, MENU_COLOR_COUNT> kMenuColorIds = {
    PP_FOREGROUNDCOLOR,
    PP_BACKGROUNDCOLOR,
    PP_HILITEFOREGROUNDCOLOR,
    PP_HILITEBACKGROUNDCOLOR,
    PP_DISABLEDFOREGROUNDCOLOR,
    PP_DISABLEDBACKGROUNDCOLOR,
    PP_BORDERCOLOR,
    PP_ACTIVECOLOR,
    PP_INACTIVECOLOR,
    PP_ACTIVETEXTFGNDCOLOR,
    PP_ACTIVETEXTBGNDCOLOR,
    PP_INACTIVETEXTFGNDCOLOR,
    PP_INACTIVETEXTBGNDCOLOR,
    PP_SHADOW,
    PP_MENUFOREGROUNDCOLOR,
    PP_MENUBACKGROUNDCOLOR,
    PP_MENUHILITEFGNDCOLOR,
    PP_MENUHILITEBGNDCOLOR,
    PP_MENUDISABLEDFGNDCOLOR,
    PP_MENUDISABLEDBGNDCOLOR,
};

// A colour value stored as red * 65536 + green * 256 + blue; 1 means "not set".
inline constexpr std::int32_t COLOR_NOT_SET = 1;

struct BarOptions {
    std::int32_t barAtTop = 1;
    std::int32_t clockMode = CLOCK_TIME_DATE;
    std::int32_t confirmOnClose = 1;
    std::int32_t fullMenuTitles = 1;
    std::int32_t bitmapEnabled = 0;
    std::int32_t bitmapStyle = 67;  // tiled, 3 by 3
    FixedString<PATH_FIELD> bitmapPath;
    std::int32_t chimeEnabled = 1;
    FixedString<PATH_FIELD> chimePath;
    FixedString<PATH_FIELD> menuFont;
    std::array<std::int32_t, MENU_COLOR_COUNT> menuColors = [] {
        std::array<std::int32_t, MENU_COLOR_COUNT> c{};
        c.fill(COLOR_NOT_SET);
        return c;
    }();
    std::int32_t launchStartupList = 0;
    std::int32_t resizeDesktopOnBoot = 0;
    std::int32_t forceOnTop = 1;
    std::int32_t reminderRepeatSeconds = 60;
    std::int32_t hideBar = 0;
    std::int32_t popupEnabled = 1;
    std::int32_t popupTrigger = POPUP_CHORD;
    // Kept in the trailing section: the system tray beside the clock (0: off).
    std::int32_t trayEnabled = 1;
};

struct MenuItem {
    FixedString<24> name;  // empty: a separator line
    FixedString<PATH_FIELD> program;
    FixedString<PATH_FIELD> directory;
    FixedString<32> arguments;
    std::int16_t flags = 0;

    bool isSeparator() const { return name.empty(); }
};

struct UserMenu {
    FixedString<20> name;
    std::uint8_t itemCount = 0;
    std::array<std::unique_ptr<MenuItem>, MAX_ITEMS> items;
};

struct StartupEntry {
    int menuIndex = 0;
    int itemIndex = 0;
};

struct Reminder {
    std::uint8_t year = 0;   // years since 1900
    std::uint8_t month = 0;  // 0..11
    std::uint8_t day = 0;    // day of the month counted from 0
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t flags = 0;
    FixedString<PATH_FIELD> soundFile;
    FixedString<PATH_FIELD> text;
    // The item a REMIND_LAUNCH reminder starts. Kept beside `text` so that
    // menu 0 (whose index byte would end the text) survives a save and load.
    std::uint8_t menuIndex = 0;
    std::uint8_t itemIndex = 0;
};

// The reminders, sorted by when they fall due; a slot past the count holds
// nothing.
struct ReminderTable {
    int count = 0;
    std::array<std::unique_ptr<Reminder>, MAX_REMINDERS> entries;
};

struct Settings {
    BarOptions options;

    int menuCount = 0;
    std::array<UserMenu, MAX_MENUS> menus;

    int startupCount = 0;
    std::array<StartupEntry, MAX_STARTUP> startupList;

    ReminderTable reminders;

    // The item at (m, i), or null when that position holds none.
    MenuItem* itemAt(int menuIndex, int itemIndex);
    const MenuItem* itemAt(int menuIndex, int itemIndex) const;
};

// Command ids of the bar: user menu m is (m + 1) * 100, its item i is
// (m + 1) * 100 + i + 1.
constexpr USHORT MenuCommandId(int menuIndex) { return USHORT((menuIndex + 1) * 100); }
constexpr USHORT ItemCommandId(int menuIndex, int itemIndex) { return USHORT((menuIndex + 1) * 100 + itemIndex + 1); }

struct ItemPosition {
    int menuIndex;
    int itemIndex;
};

// Decodes an item command id; nothing for ids that name no item slot
// (menu ids, item 24 and beyond, menus 7 and beyond).
std::optional<ItemPosition> DecodeItemCommand(USHORT commandId);

}  // namespace pennant
