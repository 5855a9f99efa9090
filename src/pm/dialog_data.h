// The creation data a dialog was opened with, typed: each dialog is opened
// with its record through DlgBoxWithData and its procedure finds the record
// again through DialogData, instead of casting a pointer.
#pragma once

#include <type_traits>

#include "pm/dialog.h"
#include "pm/types.h"
#include "pm/window.h"

// WinDlgBox with `data` as the creation data. A record of references may be
// handed over const: the dialog reads it as `const Data`.
template <typename Data>
ULONG DlgBoxWithData(HWND parent, HWND owner, PFNWP proc, ULONG dialogId, Data& data) {
    return WinDlgBox(parent, owner, proc, dialogId, const_cast<std::remove_const_t<Data>*>(&data));
}

// Kept with the window at WM_INITDLG (whose mp2 is the creation data) and
// found there for every later message. Null before WM_INITDLG and when the
// dialog was opened without data.
template <typename Data>
Data* DialogData(HWND dialog, ULONG msg, MPARAM mp2) {
    if (msg == WM_INITDLG) WinSetWindowPtr(dialog, reinterpret_cast<void*>(mp2));
    return static_cast<Data*>(WinQueryWindowPtr(dialog));
}
