// The Edit Menus dialog (dialog 5, command 12).
#pragma once

#include "state/state.h"

namespace pennant {

void ShowEditMenus(State& state);

}  // namespace pennant
