// The Product Information dialog (dialog 2, command 14).
#pragma once

#include "pm/types.h"

namespace pennant {

inline constexpr ULONG DLG_PRODUCT_INFORMATION = 2;

// Centres itself; any command (OK, Enter, Esc) ends it with 1.
MRESULT ProductInformationDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

void ShowProductInformation(HWND owner);

}  // namespace pennant
