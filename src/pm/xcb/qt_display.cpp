/*
 * Sets up the shared XServer at construction if Qt has a working connection, and remembers in the
 * object whether the notice has been printed.
 */
#include "pm/xcb/qt_display.h"

#include <cstdio>

#include "pm/xcb/connection.h"

namespace pm::xcb {

QtDisplay::QtDisplay() {
    // server_ also stays null when the connection works but XServer::On fails on it.
    if (xcb_connection_t* c = QtConnection()) server_ = XServer::On(c);
}

void QtDisplay::sayNoXServerOnce() {
    if (said_) return;
    said_ = true;
    std::fputs(
        "pennant: no X server: the Task List stays empty, task actions do nothing, the bar is neither kept "
        "on top nor raised by the pop-up trigger, and the desktop shows no background bitmap\n",
        stderr);
}

}  // namespace pm::xcb
