// Start-up before the message loop, and shutdown after it.
#pragma once

#include <string>

#include "shell/program.h"

namespace pennant {

struct StartupArguments {
    // The running executable's path; the data folder is found beside it.
    std::string executablePath;
};

// Builds the bar and brings it up: metrics, the bar created minimised, the
// slots blanked, the program's directory made current, the configuration,
// the reminders, the clock, the Desktop resize, the background, the startup
// list and the hook library. False when another bar already runs on this
// configuration folder, or its lock cannot be taken (after saying so);
// nothing was touched then.
bool StartUp(Program& program, const StartupArguments& arguments);

// Stops the clock timer and the hook library and destroys the bar. Nothing
// is saved here.
void ShutDown(Program& program);

// The whole program: start-up, the message loop, shutdown. 0 when it ran,
// 1 when another bar already runs on the configuration folder or its lock
// cannot be taken.
int PennantMain(Program& program, const StartupArguments& arguments);

}  // namespace pennant
