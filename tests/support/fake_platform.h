// Recording doubles for the simple services of the platform seam.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "pm/hook.h"
#include "pm/message_box.h"
#include "pm/services.h"
#include "pm/system_values.h"

namespace pennant::test {

struct ShownBox {
    HWND parent;
    HWND owner;
    std::string text;
    std::string title;
    ULONG style;
};

// Records every box and answers from a script; an unscripted box gets the
// answer of its first button (OK, Yes, Retry, ...).
class FakeMessageBox : public pm::MessageBoxService {
  public:
    ULONG messageBox(HWND parent, HWND owner, const std::string& text, const std::string& title, USHORT helpId,
                     ULONG style) override;
    void alarm(HWND desktop, ULONG type) override;

    void answerNext(ULONG mbid) { answers.push_back(mbid); }

    std::vector<ShownBox> shown;
    std::vector<ULONG> alarms;
    std::deque<ULONG> answers;
};

class FakeSystemValues : public pm::SystemValueService {
  public:
    LONG querySysValue(LONG id) override;
    LONG cxScreen = 1024;
    LONG cyScreen = 768;
    LONG cyMenu = 20;
};

class FakeHook : public pm::HookService {
  public:
    void setOptions(const pm::HookOptions& options) override { calls.push_back(options); }
    void start(HWND barFrame) override { startedWith.push_back(barFrame); }
    void stop() override { ++stops; }

    std::vector<pm::HookOptions> calls;
    std::vector<HWND> startedWith;
    int stops = 0;
};

}  // namespace pennant::test
