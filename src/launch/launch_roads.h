// The four roads of a launch, chosen by the item's flags. Each reports its
// own failure and ends with the switch to the new task when there was none.
#pragma once

#include <string>

#include "launch/launch_state.h"
#include "pm/session.h"
#include "state/settings.h"

namespace pennant {

enum class LaunchRoad { WorkplaceObject, WinOs2, CommandShell, Program };

// Tested in this order: an object (or its settings), WIN-OS/2, an empty
// program (the command shell), anything else.
LaunchRoad ChooseRoad(const MenuItem& item);

// The object an object item opens: its folder and name joined without a
// separator for an object, the name alone for its settings.
std::string WorkplaceObjectName(const MenuItem& item);

void LaunchWorkplaceObject(LaunchState& launch, HWND bar, const MenuItem& item);
void LaunchWinOs2Program(LaunchState& launch, HWND bar, const MenuItem& item, const std::string& arguments);
void LaunchCommandShell(LaunchState& launch, HWND bar, const MenuItem& item, const std::string& title);
void LaunchProgram(LaunchState& launch, HWND bar, const MenuItem& item, const std::string& title,
                   const std::string& arguments);

// The fields every road's start request shares.
STARTDATA CommonStartData();

// The item's folder when it is one, else empty: the new session then starts
// in the program's own folder, as when the folder could not be entered.
std::string ItemFolder(const MenuItem& item);

// A result that is a start (none, or one that went to the background).
constexpr bool IsStarted(ULONG result) { return result == NO_ERROR || result == ERROR_SMG_START_IN_BACKGROUND; }

}  // namespace pennant
