// Two years of minute ticks on a fake clock over a full table of random
// reminders of every kind and repeat rule: none lost, none doubled, each on
// its time, and the table in order after every tick.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "pm/dialog.h"
#include "pm/services.h"
#include "scheduler/reminder_popup.h"
#include "scheduler/reminders.h"
#include "shell/program.h"
#include "support/fake_clock_services.h"
#include "support/fake_deferred_calls.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"
#include "support/fake_windows.h"
#include "support/inert_dialogs.h"
#include "support/program_folder_files.h"
#include "support/test_reminders.h"

namespace pennant::test {
namespace {

// Runs the pop-up's procedure the way a person who answers OK at once would.
class AnsweringDialogs : public InertDialogs {
  public:
    // The window is made once and reused for each pop-up, so the handle the procedure sees does
    // not change from one reminder to the next.
    explicit AnsweringDialogs(FakeWindows& windows) : dialog_(windows.newWindow()) {}

    // Calls the procedure directly instead of running a loop: first WM_INITDLG with the caller's
    // parameters, then a press of OK. The procedure answers through dismissDlg(), which leaves the
    // result to return here; one that never dismisses the pop-up gives DID_ERROR.
    ULONG dlgBox(HWND, HWND, PFNWP proc, ULONG, void* createParams) override {
        result_ = DID_ERROR;
        proc(dialog_, WM_INITDLG, 0, MPARAM(createParams));
        proc(dialog_, WM_COMMAND, MPFROMSHORT(IDC_REMINDER_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, 1));
        return result_;
    }
    bool dismissDlg(HWND, ULONG result) override {
        result_ = result;
        return true;
    }
    bool setDlgItemText(HWND, USHORT, const std::string& text) override {
        shown.push_back(text);
        return true;
    }

    std::vector<std::string> shown;  // the texts of the pop-ups, in order

  private:
    HWND dialog_;
    ULONG result_ = DID_ERROR;
};

// The tuple holds references into r, so it must not outlive the reminder. Comparing two keys field
// by field from the year down gives the order in time.
auto KeyOf(const Reminder& r) { return std::tie(r.year, r.month, r.day, r.hour, r.minute); }

// Puts a reminder on one line of whole minutes, so that gaps are plain subtraction. Reminder days
// count from 0 and tm_mday from 1, hence the + 1; month and year go over unchanged. timegm() reads
// the fields as UTC, so no daylight saving change bends a gap.
std::int64_t MinuteOf(const Reminder& r) {
    std::tm fields{};
    fields.tm_year = r.year;
    fields.tm_mon = r.month;
    fields.tm_mday = r.day + 1;
    fields.tm_hour = r.hour;
    fields.tm_min = r.minute;
    return std::int64_t(timegm(&fields)) / 60;
}

struct Period {
    std::int64_t shortest, longest;  // minutes between two falls
};

Period PeriodOf(std::uint8_t rule) {
    constexpr std::int64_t day = 24 * 60;
    switch (rule) {
        case REMIND_NEXT_HOUR:
            return {60, 60};
        case REMIND_NEXT_DAY:
            return {day, day};
        case REMIND_NEXT_WEEK:
            return {7 * day, 7 * day};
        case REMIND_NEXT_MONTH:
            // From a day in February to the same day in March is 28 days in a common year, and a
            // month of 31 days gives the upper bound.
            return {28 * day, 31 * day};
        default:
            // Stands for REMIND_NEXT_YEAR. Rule 0 does not repeat, and the test skips such
            // reminders before it asks for a period.
            return {365 * day, 366 * day};
    }
}

class TwoYears : public ::testing::Test {
  protected:
    TwoYears() {
        services_.windows = &windows;
        services_.systemValues = &systemValues;
        services_.messageBox = &boxes;
        services_.dialogs = &dialogs;
        services_.localTime = &clock;
        services_.sound = &sound;
        services_.sessions = &sessions;
        services_.objects = &objects;
        services_.switchList = &switchList;
        services_.deferredCalls = &later;
        services_.files = &files;
        // Comes after the pointers are filled in. Being declared below the doubles, scoped_ is
        // also destroyed before them.
        scoped_.emplace(services_);
        state.bar.windows.frame = windows.newWindow();
        state.launch.startupQuiet = 0;
        // Gives each started session a window of its own in the switch list, with a new handle
        // counted up from 0x400001.
        sessions.onStart = [this] { switchList.addWindow(nextWindow_++, "started"); };
    }

    FakeWindows windows;
    FakeSystemValues systemValues;
    FakeMessageBox boxes;
    // Must stay below `windows`, because its constructor already asks that member for a window.
    AnsweringDialogs dialogs{windows};
    FakeLocalTime clock;
    FakeSound sound;
    FakeSessions sessions;
    FakeObjects objects;
    ScriptedSwitchList switchList;
    FakeDeferredCalls later;
    ProgramFolderFiles files;
    Program state;

  private:
    pm::Services services_;
    std::optional<pm::ScopedServices> scoped_;
    HWND nextWindow_ = 0x400001;
};

TEST_F(TwoYears, EveryReminderFallsOnItsTimeOnceEachTime) {
    // A fixed seed makes each run draw the same reminders, so a failure can be repeated.
    std::mt19937 random(20261220);
    // timegm() wants a pointer to a tm it may change, so the lambda's result sits in a temporary
    // array that lives until the whole expression is done. The start is midnight UTC on 1 June
    // 2027, in minutes.
    const std::int64_t start = std::int64_t(timegm(std::array<std::tm, 1>{[] {
                                                       std::tm t{};
                                                       t.tm_year = 127;  // 2027, before a leap day
                                                       t.tm_mon = 5;
                                                       t.tm_mday = 1;
                                                       return t;
                                                   }()}
                                                       .data())) /
                               60;
    // 732 days, or 1,054,080 ticks. A yearly reminder first falls within 49 days and again at most
    // 366 days later, so it falls at least twice.
    const std::int64_t end = start + 2 * 366 * 24 * 60;

    // Reminder k names itself in its text, sound or launch item.
    const std::uint8_t rules[] = {REMIND_NEXT_HOUR,  REMIND_NEXT_DAY,  REMIND_NEXT_WEEK,
                                  REMIND_NEXT_MONTH, REMIND_NEXT_YEAR, 0};
    // Rule k % 6 and action (k / 6) % 4 together run through all 24 pairings in any 24 consecutive
    // k. For example, k = 13 takes rule 1, daily, and action 2, sound only.
    const std::uint8_t actions[] = {0, REMIND_PLAY_SOUND, REMIND_SOUND_ONLY | REMIND_PLAY_SOUND, REMIND_LAUNCH};
    std::map<std::string, int> ruleOf, nameToSlot;
    std::vector<std::int64_t> firstMinute(MAX_REMINDERS);
    for (int k = 0; k < MAX_REMINDERS; ++k) {
        const std::string name = "R" + std::to_string(k);
        const std::uint8_t rule = rules[k % 6];
        const std::uint8_t action = actions[(k / 6) % 4];
        // Within the first seven weeks, or anywhere for those deleted when done.
        const std::int64_t span = rule == 0 ? end - start - 1 : 7 * 7 * 24 * 60;
        // The remainder runs from 0 to span - 1, so the earliest time is start + 1 and nothing is
        // due at the first tick. For rule 0 the latest is end - 1, which is the last tick of the
        // loop.
        const std::time_t at = std::time_t((start + 1 + std::int64_t(random() % span)) * 60);
        std::tm t{};
        gmtime_r(&at, &t);
        auto r = ReminderAt(t, std::uint8_t(rule | action), name);
        r->soundFile = name;
        if (action == REMIND_LAUNCH) {
            // Points at the menu item that the loop below names "R" + k, so a launch can be told
            // by its program name. Both places must split k by 16 in the same way.
            r->menuIndex = std::uint8_t(k / 16);
            r->itemIndex = std::uint8_t(k % 16);
        }
        // The expected first fall is taken from the reminder itself, before it moves into the
        // table and the scheduler works on it.
        firstMinute[k] = MinuteOf(*r);
        ruleOf[name] = rule;
        state.settings.reminders.entries[k] = std::move(r);
    }
    state.settings.reminders.count = MAX_REMINDERS;
    // Two menus of 16 items hold k from 0 to 31; a larger reminder table would need another menu
    // here.
    state.settings.menuCount = 2;
    for (int k = 0; k < MAX_REMINDERS; ++k) {
        auto item = std::make_unique<MenuItem>();
        item->name = "Item";
        item->program = "R" + std::to_string(k);
        item->flags = ITEM_PM;
        state.settings.menus[k / 16].items[k % 16] = std::move(item);
        state.settings.menus[k / 16].itemCount = 16;
    }
    // The entries were filled in at random times, while the checks in the loop want them in order
    // from the first tick on. Slots lose their link to k here, which is why everything later goes
    // by name.
    SortReminders(state.settings.reminders, state.settings.reminders.count);

    std::map<std::string, std::vector<std::int64_t>> falls;
    for (std::int64_t minute = start; minute < end; ++minute) {
        const std::time_t at = std::time_t(minute * 60);
        gmtime_r(&at, &clock.now);
        // The fields go in as std::tm has them, with the day counted from 1, unlike Reminder::day.
        CheckDueReminders(state.scheduling(), clock.now.tm_hour, clock.now.tm_min, clock.now.tm_mon, clock.now.tm_mday,
                          clock.now.tm_year);

        const auto note = [&](const std::string& name) { falls[name].push_back(minute); };
        for (const std::string& text : dialogs.shown) note(text);
        for (const std::string& played : sound.played) note(played);
        for (const STARTDATA& started : sessions.started) note(started.PgmName.value_or("?"));
        // What is left in these lists after a tick would be noted again for the next minute.
        dialogs.shown.clear();
        sound.played.clear();
        sessions.started.clear();
        // Over a million ticks the recorded window calls and the started windows would otherwise
        // pile up.
        if (!windows.posted.empty() || !windows.windowPosCalls.empty() || !windows.pointers.empty()) {
            windows.posted.clear();
            windows.windowPosCalls.clear();
            windows.pointers.clear();
            switchList.entries.clear();
        }

        ASSERT_EQ(state.scheduler.reminderTableHidden, 0);
        for (int k = 1; k < state.settings.reminders.count; ++k) {
            // Equal keys are allowed, since two reminders may share a minute. An empty table or a
            // single entry has no pair to compare.
            ASSERT_LE(KeyOf(*state.settings.reminders.entries[k - 1]), KeyOf(*state.settings.reminders.entries[k]))
                << "unsorted at " << minute;
        }
        if (state.settings.reminders.count > 0) {
            const std::tm& now = clock.now;
            // Built in the form of KeyOf(): 8-bit fields and a day counted from 0. As the table is
            // in order, a first entry later than now means that no entry is still due.
            const auto nowKey =
                std::make_tuple(std::uint8_t(now.tm_year), std::uint8_t(now.tm_mon), std::uint8_t(now.tm_mday - 1),
                                std::uint8_t(now.tm_hour), std::uint8_t(now.tm_min));
            ASSERT_GT(KeyOf(*state.settings.reminders.entries[0]), nowKey) << "left due at " << minute;
        }
    }

    int repeating = 0;
    for (const auto& [name, rule] : ruleOf) repeating += rule != 0 ? 1 : 0;
    // Reminders without a repeat rule must have left the table once done, and the repeating ones
    // must all still be in it.
    EXPECT_EQ(state.settings.reminders.count, repeating);
    for (int k = 0; k < MAX_REMINDERS; ++k) {
        const std::string name = "R" + std::to_string(k);
        // operator[] makes an empty list for a name that never fell, and the next line reports it.
        const std::vector<std::int64_t>& at = falls[name];
        ASSERT_FALSE(at.empty()) << name;
        EXPECT_EQ(at.front(), firstMinute[k]) << name;
        if (ruleOf[name] == 0) {
            EXPECT_EQ(at.size(), 1u) << name;
            continue;
        }
        const Period period = PeriodOf(std::uint8_t(ruleOf[name]));
        for (std::size_t n = 1; n < at.size(); ++n) {
            // A fall noted twice in one minute gives a gap of 0 and fails here; a lost one makes
            // the gap too long for the line below.
            ASSERT_GE(at[n] - at[n - 1], period.shortest) << name << " fall " << n;
            ASSERT_LE(at[n] - at[n - 1], period.longest) << name << " fall " << n;
        }
        // And it kept falling to the end.
        EXPECT_GT(at.back() + period.longest, end - 1) << name;
    }
}

}  // namespace
}  // namespace pennant::test
