// A GIO launch context that hands the launched program a start-up id of the
// caller's choosing, so that its start-up notice (busy pointer, focus) is the
// one the bar announced.
#pragma once

#include <gio/gio.h>

#include <functional>

namespace pm::gio {

// A new context (owned by the caller); an empty id gives no notice.
// `taken` is called when GIO hands the id to a program; it must outlive the
// context.
GAppLaunchContext* NewStartupLaunchContext(const char* startupId, const std::function<void()>& taken);

}  // namespace pm::gio
