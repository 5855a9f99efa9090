/*
 * Edits a reminder in the table's own record rather than in a copy. Time and date steps, a found
 * sound file and the launch choice change it at once, so cancelling does not undo them; typed text
 * and a typed sound file reach it in StoreAndClose on OK. FillFromReminder carries the record to
 * the controls, and FlagsFromControls reads the repeat and sound choices back without the launch
 * bit, which its callers add themselves.
 */
#include "scheduler/reminder_editor.h"

#include <array>
#include <utility>

#include "choosers/find_file.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/window.h"
#include "scheduler/launch_item_dialog.h"
#include "scheduler/reminder_lines.h"
#include "scheduler/reminder_steps.h"
#include "scheduler/reminder_texts.h"
#include "scheduler/reschedule.h"

namespace pennant {

namespace {

// The slot is kept beside the reference because the launch chooser takes a slot number.
struct Editor {
    const Scheduling& sched;
    int slot;
    Reminder& reminder;
};

// The repeat rule's radio buttons 400..404 by bit; 405 has none.
constexpr std::array<std::uint8_t, 5> kRepeatBits = {REMIND_NEXT_HOUR, REMIND_NEXT_DAY, REMIND_NEXT_WEEK,
                                                     REMIND_NEXT_MONTH, REMIND_NEXT_YEAR};

constexpr std::array<std::pair<USHORT, ReminderStep>, 10> kStepButtons = {{
    {IDC_HOUR_UP, ReminderStep::HourUp},
    {IDC_HOUR_DOWN, ReminderStep::HourDown},
    {IDC_MINUTE_UP, ReminderStep::MinuteUp},
    {IDC_MINUTE_DOWN, ReminderStep::MinuteDown},
    {IDC_DAY_UP, ReminderStep::DayUp},
    {IDC_DAY_DOWN, ReminderStep::DayDown},
    {IDC_MONTH_UP, ReminderStep::MonthUp},
    {IDC_MONTH_DOWN, ReminderStep::MonthDown},
    {IDC_YEAR_UP, ReminderStep::YearUp},
    {IDC_YEAR_DOWN, ReminderStep::YearDown},
}};

USHORT CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

void ShowMoment(HWND dialog, const Reminder& r) {
    WinSetDlgItemText(dialog, IDC_TIME_GROUP, FormatReminderTime(r));
    WinSetDlgItemText(dialog, IDC_DATE_GROUP, FormatReminderDate(r));
}

// Every control from the record, as it stands.
void FillFromReminder(HWND dialog, Editor& editor) {
    const Reminder& r = editor.reminder;
    WinSetDlgItemTextLimit(dialog, IDC_EDIT_SOUND_FILE, USHORT(REMINDER_TEXT_LIMIT + 1));
    // Button 405 stands for a rule with none of the five bits and is the choice left when the loop
    // finds no match.
    WinCheckButton(dialog, IDC_DELETE_WHEN_DONE, BST_CHECKED);
    const std::uint8_t rule = RepeatRuleOf(r);
    for (std::size_t k = 0; k < kRepeatBits.size(); ++k) {
        // Ids and bits run in step: k = 2 is button 402 and REMIND_NEXT_WEEK.
        if (rule == kRepeatBits[k]) WinCheckButton(dialog, USHORT(IDC_NEXT_HOUR + k), BST_CHECKED);
    }
    WinCheckButton(dialog, IDC_PLAY_SOUND, CheckState(r.flags & REMIND_PLAY_SOUND));
    WinCheckButton(dialog, IDC_SOUND_ONLY, CheckState(r.flags & REMIND_SOUND_ONLY));
    WinSetDlgItemText(dialog, IDC_EDIT_SOUND_FILE, r.soundFile.str());
    ShowMoment(dialog, r);
    const bool launch = (r.flags & REMIND_LAUNCH) != 0;
    WinSetDlgItemText(dialog, IDC_EDIT_TEXT, ShownReminderText(editor.sched.settings, r));
    // A launch reminder shows a generated label here, which must not be typed over or stored as
    // text.
    WinEnableControl(dialog, IDC_EDIT_TEXT, !launch);
}

// The repeat rule and the two sound options as the controls stand.
std::uint8_t FlagsFromControls(HWND dialog) {
    std::uint8_t flags = 0;
    for (std::size_t k = 0; k < kRepeatBits.size(); ++k) {
        // The first checked button wins; with 405 chosen none matches and no repeat bit is set.
        if (WinQueryButtonCheckstate(dialog, USHORT(IDC_NEXT_HOUR + k)) == BST_CHECKED) {
            flags |= kRepeatBits[k];
            break;
        }
    }
    if (WinQueryButtonCheckstate(dialog, IDC_PLAY_SOUND) == BST_CHECKED) flags |= REMIND_PLAY_SOUND;
    if (WinQueryButtonCheckstate(dialog, IDC_SOUND_ONLY) == BST_CHECKED) flags |= REMIND_SOUND_ONLY;
    return flags;
}

void SelectSoundFile(HWND dialog, Editor& editor) {
    if (const auto chosen = FindFile(editor.sched.fileDialog, dialog, kFindSoundTitle, "*.WAV")) {
        editor.reminder.soundFile = *chosen;
        // Shown from the record, so the field matches what soundFile kept of the path.
        WinSetDlgItemText(dialog, IDC_EDIT_SOUND_FILE, editor.reminder.soundFile.str());
    }
}

void ChooseLaunchItem(HWND dialog, Editor& editor) {
    // Read before the chooser opens: FillFromReminder below redraws from the record and would
    // otherwise reset repeat and sound choices not yet stored.
    std::uint8_t flags = FlagsFromControls(dialog);
    ShowLaunchItemChooser(editor.sched, editor.slot, dialog);
    // The chooser decides the launch bit, so it comes from the record and not from the controls.
    if (editor.reminder.flags & REMIND_LAUNCH) flags |= REMIND_LAUNCH;
    editor.reminder.flags = flags;
    FillFromReminder(dialog, editor);
}

void StoreAndClose(HWND dialog, Editor& editor) {
    Reminder& r = editor.reminder;
    if (r.flags & REMIND_LAUNCH) {
        // Flags restart from the launch bit alone, so an option now unchecked is cleared; the text
        // is left alone because the field holds the label.
        r.flags = REMIND_LAUNCH;
    } else {
        r.flags = 0;
        r.text = WinQueryDlgItemText(dialog, IDC_EDIT_TEXT);  // the field keeps 260 bytes
    }
    r.flags |= FlagsFromControls(dialog);
    r.soundFile = WinQueryDlgItemText(dialog, IDC_EDIT_SOUND_FILE);
    WinDismissDlg(dialog, 1);
}

bool Step(HWND dialog, Reminder& r, USHORT id) {
    for (const auto& [button, step] : kStepButtons) {
        if (button != id) continue;
        StepReminder(r, step);
        ShowMoment(dialog, r);
        return true;
    }
    // Tells OnCommand that the id is no step button and still needs handling.
    return false;
}

void OnCommand(HWND dialog, Editor& editor, USHORT id) {
    if (Step(dialog, editor.reminder, id)) return;
    switch (id) {
        case IDC_SELECT_SOUND_FILE:
            SelectSoundFile(dialog, editor);
            break;
        case IDC_LAUNCH_ITEM:
            ChooseLaunchItem(dialog, editor);
            break;
        case IDC_EDITOR_OK:
            StoreAndClose(dialog, editor);
            break;
        default:
            // Esc and the window's close keep what the buttons changed and drop the rest.
            WinDismissDlg(dialog, id);
            break;
    }
}

MRESULT ReminderEditorDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Editor* editor = DialogData<Editor>(dialog, msg, mp2);
    if (msg == WM_INITDLG) {
        if (!editor) return 0;
        CenterDialog(dialog);
        FillFromReminder(dialog, *editor);
        return 0;
    }
    if (editor && msg == WM_COMMAND) {
        OnCommand(dialog, *editor, SHORT1FROMMP(mp1));
        return 0;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace

void OpenReminderEditor(const Scheduling& sched, int slot) {
    // The range is tested before the slot is indexed; an empty slot opens nothing.
    if (slot < 0 || slot >= MAX_REMINDERS || !sched.settings.reminders.entries[slot]) return;
    Editor editor{sched, slot, *sched.settings.reminders.entries[slot]};
    DlgBoxWithData(HWND_DESKTOP, sched.bar.frame, ReminderEditorDlgProc, DLG_REMINDER_EDITOR, editor);
}

}  // namespace pennant
