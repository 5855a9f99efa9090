// Whether the bar may end the process behind a window: only a process of
// this user, on this host, and never the bar itself.
#pragma once

#include <cstdint>
#include <string>

namespace pm::x11 {

std::string HostName();

// `clientMachine` is the window's WM_CLIENT_MACHINE.
bool MayEndProcess(std::uint32_t pid, const std::string& clientMachine);

// SIGTERM, as DosKillProcess; a stopped process is woken to receive it.
bool EndProcess(std::uint32_t pid);

}  // namespace pm::x11
