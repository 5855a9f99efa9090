/*
 * Builds the whole configuration as one string in memory, numbers as decimal text and strings
 * through WriteDelimitedString. FormatConfiguration sets the order of the sections; the rows carry
 * no names, so their position alone tells what they are. List counts are clamped to the table
 * sizes and written ahead of their rows. The reminder count is worked out once and passed on, so
 * the count row, the reminder rows and the launch section agree.
 */
#include "state/config_writer.h"

#include <algorithm>
#include <charconv>

#include "state/delimited_string.h"
#include "state/shipped_files.h"

namespace pennant {
namespace {

void WriteNumber(std::string& out, std::int64_t value, char after = '\n') {
    // The longest 64-bit value takes 19 digits and a sign, so 24 characters are enough and the
    // conversion cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
    out += after;
}

void WriteNumbers(std::string& out, std::initializer_list<std::int64_t> values) {
    std::size_t left = values.size();
    // The counter drops before it is tested: for three values it reads 2, 1, 0, so a space follows
    // the first two and a line end the last.
    for (const std::int64_t value : values) WriteNumber(out, value, --left ? ' ' : '\n');
}

int Clamp(int count, int limit) { return std::clamp(count, 0, limit); }

void WriteItem(std::string& out, const MenuItem* item) {
    // A slot without an item is written as a default one instead of being skipped; otherwise there
    // would be fewer rows than the item count already written, and later items would move to other
    // indexes.
    static const MenuItem separator;
    const MenuItem& it = item ? *item : separator;
    WriteDelimitedString(out, it.name);
    WriteDelimitedString(out, it.program);
    WriteDelimitedString(out, it.arguments);
    WriteDelimitedString(out, it.directory);
    WriteNumber(out, it.flags);
}

void WriteMenus(std::string& out, const Settings& settings) {
    // The clamped value is both written and used as the loop's bound, so the count matches the
    // rows that follow; a negative count becomes 0.
    const int menuCount = Clamp(settings.menuCount, MAX_MENUS);
    WriteNumber(out, menuCount);
    for (int m = 0; m < menuCount; ++m) {
        const UserMenu& menu = settings.menus[m];
        const int itemCount = Clamp(menu.itemCount, MAX_ITEMS);
        WriteDelimitedString(out, menu.name);
        WriteNumber(out, itemCount);
        for (int i = 0; i < itemCount; ++i) WriteItem(out, menu.items[i].get());
    }
}

void WriteOptionsAndAppearance(std::string& out, const Settings& settings) {
    const BarOptions& o = settings.options;
    WriteDelimitedString(out, o.menuFont);
    WriteNumber(out, o.confirmOnClose);
    WriteNumber(out, o.fullMenuTitles);
    WriteNumber(out, o.bitmapEnabled);
    WriteNumber(out, o.bitmapStyle);
    WriteDelimitedString(out, StoredPath(o.bitmapPath));
    // The colours have no count in front of them, so a change to the size of menuColors would
    // shift the rows after them.
    for (const std::int32_t color : o.menuColors) WriteNumber(out, color);
}

void WriteStartupList(std::string& out, const Settings& settings) {
    const int startupCount = Clamp(settings.startupCount, MAX_STARTUP);
    WriteNumber(out, settings.options.launchStartupList);
    WriteNumber(out, startupCount);
    for (int k = 0; k < startupCount; ++k) {
        WriteNumber(out, settings.startupList[k].menuIndex);
        WriteNumber(out, settings.startupList[k].itemIndex);
    }
}

// Stops at the first empty entry, because the reminder writers dereference their entries without a
// test. With a count of 5 and entry 2 empty, only entries 0 and 1 are written.
int ReminderCountToWrite(const Settings& settings) {
    const int limit = Clamp(settings.reminders.count, MAX_REMINDERS);
    int count = 0;
    while (count < limit && settings.reminders.entries[count]) ++count;
    return count;
}

void WriteReminders(std::string& out, const Settings& settings, int reminderCount) {
    for (int k = 0; k < reminderCount; ++k) {
        const Reminder& r = *settings.reminders.entries[k];
        WriteNumbers(out, {r.hour, r.minute, r.month, r.day, r.year, r.flags});
        // A launch reminder puts its item pair where the others put their text, so the number of
        // rows for a reminder does not depend on its kind.
        if (r.flags & REMIND_LAUNCH)
            WriteDelimitedString(out, LaunchPairBytes(r));
        else
            WriteDelimitedString(out, r.text);
        WriteDelimitedString(out, r.soundFile);
    }
}

// After the pop-up options: the count of launch reminders, then for each its
// slot in the table and its item pair. Readers of the earlier format stop
// before it; this one no longer depends on the pair in the text row, which
// cannot carry menu 0 for readers that stop a string at its first NUL.
void WriteLaunchReminderItems(std::string& out, const Settings& settings, int reminderCount) {
    // Counted in a pass of its own, since the count has to stand ahead of the rows.
    int launches = 0;
    for (int k = 0; k < reminderCount; ++k) launches += (settings.reminders.entries[k]->flags & REMIND_LAUNCH) ? 1 : 0;
    WriteNumber(out, launches);
    for (int k = 0; k < reminderCount; ++k) {
        const Reminder& r = *settings.reminders.entries[k];
        // Here k is the reminder's position among those just written, which ties the pair to its
        // reminder.
        if (r.flags & REMIND_LAUNCH) WriteNumbers(out, {k, r.menuIndex, r.itemIndex});
    }
}

}  // namespace

std::string LaunchPairBytes(const Reminder& reminder) {
    // A string ends at its first NUL: menu 0 gives an empty row, item 0 one
    // byte. The section after row 15 keeps the whole pair.
    std::string bytes;
    if (reminder.menuIndex == 0) return bytes;
    bytes += static_cast<char>(reminder.menuIndex);
    // Menu 2 with item 5 gives the bytes 2 and 5; menu 2 with item 0 gives the byte 2 alone.
    if (reminder.itemIndex != 0) bytes += static_cast<char>(reminder.itemIndex);
    return bytes;
}

std::string FormatConfiguration(const Settings& settings) {
    const BarOptions& o = settings.options;
    const int reminderCount = ReminderCountToWrite(settings);
    std::string out;
    // Only a starting size to spare reallocations; longer output still grows the string.
    out.reserve(4096);
    WriteNumbers(out, {o.clockMode, o.barAtTop});
    WriteMenus(out, settings);
    WriteOptionsAndAppearance(out, settings);
    WriteStartupList(out, settings);
    WriteNumber(out, o.chimeEnabled);
    WriteDelimitedString(out, StoredPath(o.chimePath));
    WriteNumbers(out, {o.resizeDesktopOnBoot, o.reminderRepeatSeconds, o.forceOnTop, reminderCount});
    WriteReminders(out, settings, reminderCount);
    WriteNumbers(out, {o.hideBar, o.popupEnabled});
    WriteNumber(out, o.popupTrigger);
    WriteLaunchReminderItems(out, settings, reminderCount);
    WriteNumber(out, o.trayEnabled);
    return out;
}

}  // namespace pennant
