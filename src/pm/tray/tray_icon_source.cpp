#include "pm/tray/tray_icon_source.h"

#include <chrono>

namespace pm::tray {

// The moment on the monotonic clock, in nanoseconds: it grows with every
// registration, across sources, and leaves no counter to keep.
quint64 NextTrayOrder() { return quint64(std::chrono::steady_clock::now().time_since_epoch().count()); }

}  // namespace pm::tray
