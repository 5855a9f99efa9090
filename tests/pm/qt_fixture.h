// The Qt backends installed for one test, with the bar made from menu 1 and
// a client procedure that records what it is sent.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "pm/window.h"
#include "resources/menu_templates.h"

namespace pennant::test {

struct Message {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
};

// An inline function with a local static gives all test files one shared list. It grows until the
// next QtTest is constructed.
inline std::vector<Message>& Received() {
    static std::vector<Message> received;
    return received;
}

inline MRESULT RecordingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // Recorded before default processing, so messages that this causes in turn come later in the
    // list.
    Received().push_back({hwnd, msg, mp1, mp2});
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

inline std::vector<Message> ReceivedOf(ULONG msg) {
    std::vector<Message> found;
    for (const Message& m : Received()) {
        if (m.msg == msg) found.push_back(m);
    }
    return found;
}

// The body runs before the time is checked, so even 0 makes one pass.
inline void ProcessEvents(int milliseconds = 0) {
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (clock.elapsed() < milliseconds);
}

class QtTest : public ::testing::Test {
  protected:
    // Wire() uses backends_, so backends_ has to be declared before scope_. Destruction runs in
    // reverse, which ends the scope while the backends still exist.
    QtTest() : scope_(Wire()) { Received().clear(); }

    FrameWindows MakeBar() { return WinCreateStdWindow("Pennant", RecordingProc, MENU_BAR); }

    pm::qt::QtBackends backends_;

  private:
    pm::Services Wire() {
        // Starts from the current services, so whatever install() leaves alone stays as it was.
        pm::Services services = pm::services();
        backends_.messageBox.shownOffscreen = true;  // the tests drive real boxes
        backends_.install(services);
        return services;
    }
    pm::ScopedServices scope_;
};

}  // namespace pennant::test
