// The Pop-Up Menu Options dialog (dialog 20, command 26).
#pragma once

#include "state/state.h"

namespace pennant {

void ShowPopupMenuOptions(State& state);

}  // namespace pennant
