/*
 * Fills a Settings in one forward pass over the stored text. LoadConfiguration opens the file and
 * wraps it in a ConfigReader; Loader::run then calls one reading step after another in the order
 * of the file's rows. The steps share that reader's position, so a step has to consume its rows
 * even when it throws the values away. A number that cannot be read leaves its field as it was,
 * which is how defaults survive a short file. Counted tables go through ReadCountedRecords, whose
 * callback stores a record or drops it.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "pm/files.h"
#include "state/config_location.h"
#include "state/config_reader.h"
#include "state/configuration.h"
#include "state/delimited_string.h"
#include "state/record_reader.h"

namespace pennant {
namespace {

// Holds references only, so the settings and the reader must outlive it. The reader moves forward
// as rows are taken, so run() is meant for one call per reader.
class Loader {
  public:
    Loader(Settings& settings, ConfigReader& reader)
        : settings_(settings), options_(settings.options), reader_(reader) {}

    LoadedGroups run() {
        LoadedGroups loaded;
        loaded.fileRead = true;
        readNumbers({&options_.clockMode, &options_.barAtTop});
        readUserMenus();
        loaded.menuFont = readMenuFont();
        readNumber(options_.confirmOnClose);
        loaded.menuTitles = readNumber(options_.fullMenuTitles) != ReadStatus::End;
        // Only the end of the file skips the next two rows. With bitmapEnabled 0 the style and
        // path are still read, or the colours would start on them.
        if (readNumber(options_.bitmapEnabled) != ReadStatus::End) {
            readNumber(options_.bitmapStyle);
            ReadDelimitedString(reader_, options_.bitmapPath);
        }
        loaded.menuColors = readMenuColors();
        readStartupList();
        if (readNumber(options_.chimeEnabled) != ReadStatus::End) ReadDelimitedString(reader_, options_.chimePath);
        // Stays empty unless the count itself was read, so that readReminders can tell a count of
        // 0 from no count.
        std::optional<std::int32_t> reminderCount;
        loaded.desktopAndReminderOptions = readDesktopAndReminderOptions(reminderCount);
        readReminders(reminderCount);
        readNumbers({&options_.hideBar, &options_.popupEnabled});
        readNumber(options_.popupTrigger);
        // trayEnabled stands behind the pair rows, so it can be found only when those were read to
        // their end.
        if (readLaunchReminderItems()) readNumber(options_.trayEnabled);
        return loaded;
    }

  private:
    ReadStatus readNumber(std::int32_t& field) {
        std::int64_t value;
        const ReadStatus status = reader_.readNumber(value);
        if (status == ReadStatus::Ok) field = KeepInt32(value);
        return status;
    }

    // Several numbers read with one format, as formatted input does: reading
    // stops at the first that fails. Returns how many were read, or
    // kEndOfFile when the file ended before the first.
    static constexpr int kEndOfFile = -1;
    // Example with four fields: a file ending after two numbers gives 2, a first value that is no
    // number gives 0, and a file already at its end gives -1.
    int readNumbers(std::initializer_list<std::int32_t*> fields) {
        int read = 0;
        for (std::int32_t* field : fields) {
            const ReadStatus status = readNumber(*field);
            if (status == ReadStatus::End && read == 0) return kEndOfFile;
            if (status != ReadStatus::Ok) break;
            ++read;
        }
        return read;
    }

    void readUserMenus() {
        std::int64_t count;
        if (reader_.readNumber(count) != ReadStatus::Ok) return;
        settings_.menuCount = ReadCountedRecords(reader_, count, MAX_MENUS, [&](int m, bool keep) {
            if (keep) return readUserMenu(settings_.menus[m]);
            // A menu past the seventh still has its name and items read, into a local, so that the
            // font row is found after it.
            UserMenu dropped;
            return readUserMenu(dropped);
        });
        // Slots past the count may hold menus from before the load; with 3 menus read, slots 3 to
        // 6 are emptied.
        for (int m = settings_.menuCount; m < MAX_MENUS; ++m) ClearMenu(settings_.menus[m]);
    }

    // False only when the name is missing. Once a name was read the menu counts, even if its item
    // count is unreadable and it ends up with no items.
    bool readUserMenu(UserMenu& menu) {
        if (ReadDelimitedString(reader_, menu.name) == ReadStatus::End) return false;
        std::int64_t count;
        if (reader_.readNumber(count) != ReadStatus::Ok) count = 0;
        MenuItem dropped;
        menu.itemCount = std::uint8_t(ReadCountedRecords(reader_, KeepByte(count), MAX_ITEMS, [&](int i, bool keep) {
            if (!keep) return ReadMenuItem(reader_, dropped);
            // Built apart and moved in only when the record began, so each slot below itemCount
            // holds an item.
            auto item = std::make_unique<MenuItem>();
            const bool begun = ReadMenuItem(reader_, *item);
            if (begun) menu.items[i] = std::move(item);
            return begun;
        }));
        for (int i = menu.itemCount; i < MAX_ITEMS; ++i) menu.items[i].reset();
        return true;
    }

    static void ClearMenu(UserMenu& menu) {
        menu.name.clear();
        menu.itemCount = 0;
        for (auto& item : menu.items) item.reset();
    }

    // True when a font other than none was read.
    bool readMenuFont() {
        // An empty row replaces the font in the settings but returns false, as there is none to
        // apply.
        return ReadDelimitedString(reader_, options_.menuFont) != ReadStatus::End && !options_.menuFont.empty();
    }

    // Which colours were read as set.
    std::array<bool, MENU_COLOR_COUNT> readMenuColors() {
        std::array<bool, MENU_COLOR_COUNT> given{};
        for (int k = 0; k < MENU_COLOR_COUNT; ++k) {
            std::int32_t& color = options_.menuColors[k];
            // The read comes first and fills `color`, which the second test then looks at. Black
            // (0) therefore counts as given, while a stored 1 does not.
            given[k] = readNumber(color) == ReadStatus::Ok && color != COLOR_NOT_SET;
        }
        return given;
    }

    void readStartupList() {
        std::int64_t count = 0;
        std::int64_t value;
        const ReadStatus first = reader_.readNumber(value);
        if (first == ReadStatus::End) return;
        if (first == ReadStatus::Ok) options_.launchStartupList = KeepInt32(value);
        // Without a readable count the startup list and its count stay as they were.
        if (first != ReadStatus::Ok || reader_.readNumber(count) != ReadStatus::Ok) return;
        StartupEntry dropped;
        // A count of 12 keeps the first 10 entries and reads the other two into `dropped`.
        settings_.startupCount = ReadCountedRecords(reader_, count, MAX_STARTUP, [&](int k, bool keep) {
            return ReadStartupEntry(reader_, keep ? settings_.startupList[k] : dropped);
        });
    }

    // resizeDesktopOnBoot, reminderRepeatSeconds, forceOnTop, reminderCount;
    // true unless the file ended before them.
    bool readDesktopAndReminderOptions(std::optional<std::int32_t>& reminderCount) {
        std::int32_t count = 0;
        const int read =
            readNumbers({&options_.resizeDesktopOnBoot, &options_.reminderRepeatSeconds, &options_.forceOnTop, &count});
        // All four numbers are needed because the count is the last: with three read the options
        // are kept but no reminders follow.
        if (read == 4) reminderCount = count;
        // The pop-up's timer takes 0..32767 seconds.
        options_.reminderRepeatSeconds = std::clamp(options_.reminderRepeatSeconds, 0, MAX_REPEAT_SECONDS);
        return read != kEndOfFile;
    }

    void readReminders(std::optional<std::int32_t> count) {
        if (!count) return;
        Reminder dropped;
        settings_.reminders.count = ReadCountedRecords(reader_, *count, MAX_REMINDERS, [&](int k, bool keep) {
            if (!keep) return ReadReminder(reader_, dropped);
            auto reminder = std::make_unique<Reminder>();
            const bool begun = ReadReminder(reader_, *reminder);
            // readLaunchReminderItems dereferences slots below the count without a null test, so a
            // slot is filled whenever its record is counted.
            if (begun) settings_.reminders.entries[k] = std::move(reminder);
            return begun;
        });
        for (int k = settings_.reminders.count; k < MAX_REMINDERS; ++k) settings_.reminders.entries[k].reset();
    }

    // After the pop-up options: per launch reminder its slot and item pair.
    // Files without them keep the pair their text rows gave. True when the
    // rows were whole, so that what follows them can be read.
    bool readLaunchReminderItems() {
        std::int64_t count;
        if (reader_.readNumber(count) != ReadStatus::Ok) return false;
        // The count is not limited to the table, since a failed read ends the loop. Zero or a
        // negative count reads no rows and still returns true.
        for (std::int64_t k = 0; k < count; ++k) {
            std::int64_t slot, menuIndex, itemIndex;
            if (reader_.readNumber(slot) != ReadStatus::Ok || reader_.readNumber(menuIndex) != ReadStatus::Ok ||
                reader_.readNumber(itemIndex) != ReadStatus::Ok)
                return false;
            // Tested after all three numbers are consumed, so a row naming an unused slot is
            // passed over without putting the next row out of step.
            if (slot < 0 || slot >= settings_.reminders.count) continue;
            Reminder& reminder = *settings_.reminders.entries[slot];
            if (!(reminder.flags & REMIND_LAUNCH)) continue;
            reminder.menuIndex = KeepByte(menuIndex);
            reminder.itemIndex = KeepByte(itemIndex);
        }
        return true;
    }

    Settings& settings_;
    BarOptions& options_;
    ConfigReader& reader_;
};

}  // namespace

LoadedGroups LoadConfiguration(Settings& settings) {
    const std::string path = ConfigurationFilePath();
    const ReadableFile opened = DosOpenRegularFile(path);
    if (opened.notRegular) {
        std::fprintf(stderr, "pennant: %s is not a regular file; starting with the built-in settings\n", path.c_str());
    }
    std::FILE* file = opened.file.get();
    if (!file) return {};
    // The reader works on the handle held by `opened`, which has to stay in scope until run()
    // returns.
    ConfigReader reader(file, kMaxConfigurationBytes);
    // Opened but not readable (a folder in its place): as if missing.
    if (reader.ended() && std::ferror(file)) return {};
    return Loader(settings, reader).run();
}

}  // namespace pennant
