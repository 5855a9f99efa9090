// The entry of the GIO module: the program loads the module on the first
// desktop entry it reads, so that GIO, GObject and what they pull in stay
// out of the bar's start-up.
#include "pm/gio/module/gio_module.h"

#include "pm/gio/gio_desktop_entries.h"

extern "C" __attribute__((visibility("default"))) pm::DesktopEntryService* PennantMakeDesktopEntryService() {
    return new pm::gio::GioDesktopEntryService();
}
