// What the GIO module offers the program that loads it.
#pragma once

#include "pm/desktop_entries.h"

// The module's one exported symbol: a new desktop-entry service, owned by the caller.
inline constexpr const char* kGioModuleEntry = "PennantMakeDesktopEntryService";
using MakeDesktopEntryService = pm::DesktopEntryService* (*)();
