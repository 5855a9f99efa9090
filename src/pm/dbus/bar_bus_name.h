// The bar's own name on the session bus, and the object and interface under
// it that a second invocation calls:
//   Popup()            the pop-up menu at the pointer
//   OpenMenu(int32 n)  user menu n (1..7) at the pointer
//   OpenScheduler()    the Item Scheduler
#pragma once

namespace pm::dbus {

inline constexpr const char* kBarService = "org.pennant.Pennant";
inline constexpr const char* kBarPath = "/org/pennant/Pennant";
inline constexpr const char* kBarInterface = "org.pennant.Pennant";

}  // namespace pm::dbus
