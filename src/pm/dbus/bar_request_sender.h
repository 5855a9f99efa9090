// The second invocation's side of `pennant --popup`, `--menu N` and
// `--scheduler`: one call to the running bar's name on the session bus.
#pragma once

#include <string>

#include "pm/bar_requests.h"

namespace pm::dbus {

struct SendResult {
    enum Outcome { DELIVERED, NO_BAR, NO_BUS, REFUSED };
    Outcome outcome = DELIVERED;
    std::string reason;  // the bus's words, when not delivered
};

// `number` is the user menu's for OpenMenu. Needs a QCoreApplication.
SendResult SendBarRequest(pm::BarRequest request, int number);

}  // namespace pm::dbus
