// Message boxes on QMessageBox: buttons, default button and answers.
#include <algorithm>

#include "pm/message_box.h"
#include "qt_fixture.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

class QtMessageBoxTest : public QtTest {
  protected:
    DialogDriver driver_;
};

struct BoxCase {
    ULONG style;
    // Listed in ascending id order, because the test sorts what the box reports before comparing;
    // the row with three buttons therefore starts with MBID_CANCEL.
    std::vector<ULONG> buttons;
    ULONG defaultButton;
    ULONG press;  // 0: Esc
    ULONG answer;
};

TEST_F(QtMessageBoxTest, ButtonsDefaultsAndAnswersFollowTheStyle) {
    // Without MB_DEFBUTTON2 the default is the first button of the style, not of the sorted list:
    // MB_YESNOCANCEL expects MBID_YES although MBID_CANCEL sorts first. With it the second one is
    // expected, so MB_YESNO gives MBID_NO.
    const BoxCase cases[] = {
        {MB_OK | MB_INFORMATION, {MBID_OK}, MBID_OK, MBID_OK, MBID_OK},
        {MB_YESNO | MB_QUERY | MB_DEFBUTTON2, {MBID_YES, MBID_NO}, MBID_NO, MBID_NO, MBID_NO},
        {MB_OKCANCEL | MB_WARNING | MB_DEFBUTTON2, {MBID_OK, MBID_CANCEL}, MBID_CANCEL, 0, MBID_CANCEL},
        {MB_YESNOCANCEL | MB_ERROR, {MBID_CANCEL, MBID_YES, MBID_NO}, MBID_YES, MBID_YES, MBID_YES},
        {MB_ENTER, {MBID_ENTER}, MBID_ENTER, MBID_ENTER, MBID_ENTER},
    };
    for (const BoxCase& c : cases) {
        // The handler has to be in place before WinMessageBox runs, since that call returns only
        // with the answer that the handler's key or button brings about.
        driver_.onNextMessageBox([&c](MessageBox& box) {
            std::vector<ULONG> buttons = box.buttons();
            std::sort(buttons.begin(), buttons.end());
            EXPECT_EQ(buttons, c.buttons) << "style " << c.style;
            EXPECT_EQ(box.defaultButton(), c.defaultButton) << "style " << c.style;
            EXPECT_EQ(box.text(), "Are you sure?");
            EXPECT_EQ(box.title(), "");
            if (c.press) {
                box.press(c.press);
            } else {
                box.pressEsc();
            }
        });
        EXPECT_EQ(WinMessageBox(HWND_DESKTOP, NULLHANDLE, "Are you sure?", "", 0, c.style | MB_MOVEABLE), c.answer)
            << "style " << c.style;
    }
}

}  // namespace
}  // namespace pennant::test
