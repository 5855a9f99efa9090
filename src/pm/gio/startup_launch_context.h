// A GIO launch context that hands the launched program a start-up id of the
// caller's choosing, so that its start-up notice (busy pointer, focus) is the
// one the bar announced.
#pragma once

#include <gio/gio.h>

namespace pm::gio {

// A new context (owned by the caller); an empty id gives no notice.
GAppLaunchContext* NewStartupLaunchContext(const char* startupId);

}  // namespace pm::gio
