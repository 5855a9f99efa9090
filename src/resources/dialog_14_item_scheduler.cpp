// Dialog 14, Item Scheduler: a month of day buttons under the weekday
// heads, the month navigation, Show All and the sound repeat interval.
#include <array>

#include "resources/dialogs.h"

namespace pennant {

namespace {

// Origin and pitch of the day grid. The buttons are 40 by 30, so steps of 44 and 34 leave gaps of
// 4. The last column ends at 20 + 6 * 44 + 40 = 324 and the last row at 54 + 5 * 34 + 30 = 254,
// inside the group box, which ends at 330 and 268.
constexpr int kColumnX = 20;
constexpr int kColumnStep = 44;
constexpr int kRowY = 54;
constexpr int kRowStep = 34;

// Six rows are needed for the longest case: 31 days starting on a Saturday fill positions 6 to 36,
// and the sixth row begins at 35.
std::vector<ControlTemplate> CalendarControls() {
    std::vector<ControlTemplate> controls = {
        Control(ControlKind::GroupBox, 550, "", 10, 6, 320, 262),
    };
    static constexpr std::array<std::string_view, 7> kHeads = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};
    for (int c = 0; c < 7; ++c) {
        // The seven heads share id 100, so a lookup by id cannot tell them apart.
        controls.push_back(Control(ControlKind::Static, 100, kHeads[c], kColumnX + c * kColumnStep + 6, 30, 36, 20));
    }
    // Day button id 500 + 7k + c stands for grid position 7k + c.
    for (int k = 0; k < 6; ++k) {
        for (int c = 0; c < 7; ++c) {
            // Row 2, column 3 gets id 517 at x 152, y 122. The ids end at 541, clear of the group
            // box's 550.
            controls.push_back(Control(ControlKind::PushButton, USHORT(500 + 7 * k + c), "", kColumnX + c * kColumnStep,
                                       kRowY + k * kRowStep, 40, 30));
        }
    }
    const std::vector<ControlTemplate> rest = {
        Control(ControlKind::PushButton, 551, "~<<", 20, 276, 60, 28),
        Control(ControlKind::PushButton, 552, "~*", 140, 276, 60, 28),
        Control(ControlKind::PushButton, 553, ">~>", 260, 276, 60, 28),
        Control(ControlKind::Static, 101, "Repeat Reminder Sound", 12, 316, 190, 20),
        Control(ControlKind::Static, 300, "", 12, 338, 190, 20),
        Control(ControlKind::PushButton, 302, "~-", 226, 322, 40, 28),
        Control(ControlKind::PushButton, 303, "~+", 272, 322, 40, 28),
        Control(ControlKind::PushButton, 99, "Show ~All", 12, 368, 100, 28),
        Control(ControlKind::DefaultPushButton, 1, "~Done", 228, 368, 100, 28),
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    return controls;
}

}  // namespace

// The control list is built during static initialisation, so a static object in another source
// file cannot count on it being filled yet.
const DialogTemplate kItemSchedulerDialog = {14, "Item Scheduler...", 340, 406, CalendarControls()};

}  // namespace pennant
