// The launcher's error boxes: owned by the bar, error icon, OK, moveable.
#pragma once

#include <string>

#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr const char* kObjectNotFoundText =
    "Could not locate the specified WPS object!\n\nThe pathname and/or directory you specified may not be "
    "correct.\n\n(Remember!  WPS objects are not accessible if Pennant is used as a WPS replacement!)";
inline constexpr const char* kObjectNotFoundTitle = "Pennant Error!";
inline constexpr const char* kDriveErrorText = "Could not start the application due to an error accessing the drive";
inline constexpr const char* kDriveErrorTitle = "Launch an application";
inline constexpr const char* kCommandShellErrorText = "Error opening command shell!";
inline constexpr const char* kProgramErrorText =
    "Could not open the specified item.  Path and directory information may not be correct.";

inline constexpr const char* kMissingHelperTitle = "Pennant Error!";

// "Pennant Error code #<result>".
std::string ProgramErrorTitle(ULONG result);

void ShowLaunchError(HWND owner, const std::string& text, const std::string& title);

// The box for a start that failed with `result`: one naming the helper
// program and its Debian package when the helper is not installed, else the
// road's own box.
void ShowStartError(HWND owner, ULONG result, const std::string& text, const std::string& title);

}  // namespace pennant
