// The creation data a dialog was opened with, typed: every dialog procedure
// finds its own record through DialogData instead of casting a pointer.
#pragma once

#include "pm/types.h"
#include "pm/window.h"

// Kept with the window at WM_INITDLG (whose mp2 is the creation data) and
// found there for every later message. Null before WM_INITDLG and when the
// dialog was opened without data.
template <typename Data>
Data* DialogData(HWND dialog, ULONG msg, MPARAM mp2) {
    if (msg == WM_INITDLG) WinSetWindowPtr(dialog, reinterpret_cast<void*>(mp2));
    return static_cast<Data*>(WinQueryWindowPtr(dialog));
}
