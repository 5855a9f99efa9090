/*
 * Stands in for message boxes and system values without showing or asking anything. Each box is
 * recorded, then takes the next scripted answer or, with none left, one worked out from its button
 * style.
 */
#include "support/fake_platform.h"

namespace pennant::test {

namespace {
ULONG FirstButtonOf(ULONG style) {
    // The mask drops the other style bits, such as the icon, which would keep the cases from
    // matching.
    switch (style & MB_BUTTONMASK) {
        case MB_OKCANCEL:
            return MBID_OK;
        case MB_RETRYCANCEL:
            return MBID_RETRY;
        case MB_ABORTRETRYIGNORE:
            return MBID_ABORT;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return MBID_YES;
        case MB_CANCEL:
            return MBID_CANCEL;
        case MB_ENTER:
        case MB_ENTERCANCEL:
            return MBID_ENTER;
        default:
            return MBID_OK;
    }
}
}  // namespace

ULONG FakeMessageBox::messageBox(HWND parent, HWND owner, const std::string& text, const std::string& title, USHORT,
                                 ULONG style) {
    shown.push_back({parent, owner, text, title, style});
    // The script is used up in order: with one answer queued, the second box gets its first
    // button's answer.
    if (answers.empty()) return FirstButtonOf(style);
    const ULONG answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeMessageBox::alarm(HWND, ULONG type) { alarms.push_back(type); }

LONG FakeSystemValues::querySysValue(LONG id) {
    switch (id) {
        case SV_CXSCREEN:
            return cxScreen;
        case SV_CYSCREEN:
            return cyScreen;
        case SV_CYMENU:
            return cyMenu;
        // An unlisted value reads as 0.
        default:
            return 0;
    }
}

}  // namespace pennant::test
