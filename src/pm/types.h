// Basic types and constants of the platform layer, under their classic PM
// names and values so that the program's tables read the way it was designed.
#pragma once

#include <cstdint>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using PID = LONG;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using BOOL = std::int32_t;
using MPARAM = std::uintptr_t;
using MRESULT = std::uintptr_t;

// A window handle. 0 is "no window". Handles of other programs' windows are
// their X11 window ids; the program's own windows get ids above 32 bits.
using HWND = std::uintptr_t;
inline constexpr HWND NULLHANDLE = 0;
// Not a foreign window: IsForeignWindow starts above this value, so calls with it go to the window
// service.
inline constexpr HWND HWND_DESKTOP = 1;

// True for a handle of another program's window (an X window id).
constexpr bool IsForeignWindow(HWND hwnd) { return hwnd > HWND_DESKTOP && hwnd <= 0xFFFFFFFFu; }

using PFNWP = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);

// Parameter packing, as the message tables expect it.
constexpr MPARAM MPFROMSHORT(USHORT s) { return s; }
// Both halves are unsigned, so neither spills into the other: lo 5 and hi 2 give 0x00020005.
constexpr MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) { return MPARAM(lo) | (MPARAM(hi) << 16); }
// Widened without a sign, so the bits above the value are 0.
constexpr MPARAM MPFROMLONG(ULONG l) { return l; }
// The low half: 5 from 0x00020005.
constexpr USHORT SHORT1FROMMP(MPARAM mp) { return USHORT(mp & 0xFFFF); }
// The high half: 2 from 0x00020005. The mask drops whatever a wider parameter holds above 32 bits.
constexpr USHORT SHORT2FROMMP(MPARAM mp) { return USHORT((mp >> 16) & 0xFFFF); }
// Keeps the low 32 bits only. A handle of the program's own windows lies above that range and
// would be cut, so it must be read as a whole MPARAM.
constexpr ULONG LONGFROMMP(MPARAM mp) { return ULONG(mp); }

// Messages.
inline constexpr ULONG WM_CREATE = 0x0001;
// The messages do not stand in numeric order, so look through the whole list before giving a new
// one a number.
inline constexpr ULONG WM_DESTROY = 0x0002;
inline constexpr ULONG WM_COMMAND = 0x0020;
inline constexpr ULONG WM_SYSCOMMAND = 0x0021;
inline constexpr ULONG WM_CONTROL = 0x0030;
inline constexpr ULONG WM_INITMENU = 0x0031;
inline constexpr ULONG WM_MENUSELECT = 0x0032;
inline constexpr ULONG WM_MENUEND = 0x0035;
inline constexpr ULONG WM_INITDLG = 0x003B;
inline constexpr ULONG WM_CLOSE = 0x0029;
// Ends WinMessageLoop; WinQueryQuitting is true from then until the loop returns.
inline constexpr ULONG WM_QUIT = 0x002A;
// Goes to the window last given to RouteSysValueChanges.
inline constexpr ULONG WM_SYSVALUECHANGED = 0x003D;
inline constexpr ULONG WM_SAVEAPPLICATION = 0x003E;
inline constexpr ULONG WM_TIMER = 0x0024;
inline constexpr ULONG WM_PRESPARAMCHANGED = 0x0036;
// A right click on the bar's menu bar, posted to the bar's client (mp1 and
// mp2 0; the pointer is where it happened).
inline constexpr ULONG WM_CONTEXTMENU = 0x0420;
inline constexpr ULONG WM_CHORD = 0x0410;
// The program's own messages count up from here; every message in this list has a lower number.
inline constexpr ULONG WM_USER = 0x1000;
inline constexpr ULONG WM_BUTTON3CLICK = 0x0419;

// Command sources (second parameter of WM_COMMAND).
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;
// Being 0, it is also what a parameter left at zero reads as.
inline constexpr USHORT CMDSRC_OTHER = 0;

// Dialog result ids.
inline constexpr ULONG DID_OK = 1;
inline constexpr ULONG DID_CANCEL = 2;
// The dialog ids for OK, Cancel and error have the same numbers as the matching MBID_ answers.
inline constexpr ULONG DID_ERROR = 0xFFFF;

// Message box styles.
inline constexpr ULONG MB_OK = 0x0000;
// The button sets are numbers, not flags, so only one may go into a style: MB_OKCANCEL |
// MB_RETRYCANCEL is 3, which reads as MB_ABORTRETRYIGNORE.
inline constexpr ULONG MB_OKCANCEL = 0x0001;
inline constexpr ULONG MB_RETRYCANCEL = 0x0002;
inline constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
inline constexpr ULONG MB_YESNO = 0x0004;
inline constexpr ULONG MB_YESNOCANCEL = 0x0005;
inline constexpr ULONG MB_CANCEL = 0x0006;
inline constexpr ULONG MB_ENTER = 0x0007;
inline constexpr ULONG MB_ENTERCANCEL = 0x0008;
// Cuts the button set out of a style: 0x4014 gives 0x0004, MB_YESNO.
inline constexpr ULONG MB_BUTTONMASK = 0x000F;
inline constexpr ULONG MB_NOICON = 0x0000;
// Icons are numbers too, in the next four bits: question and exclamation together would read as
// the asterisk, 0x0030.
inline constexpr ULONG MB_ICONQUESTION = 0x0010;
inline constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
inline constexpr ULONG MB_ICONASTERISK = 0x0030;
inline constexpr ULONG MB_ICONHAND = 0x0040;
// Cuts out the icon: 0x4014 gives 0x0010, MB_ICONQUESTION.
inline constexpr ULONG MB_ICONMASK = 0x00F0;
// From here on, second names for the icons above. They compare equal, so a switch cannot have a
// case for both names of one icon.
inline constexpr ULONG MB_QUERY = MB_ICONQUESTION;
inline constexpr ULONG MB_WARNING = MB_ICONEXCLAMATION;
inline constexpr ULONG MB_INFORMATION = MB_ICONASTERISK;
inline constexpr ULONG MB_CRITICAL = MB_ICONHAND;
inline constexpr ULONG MB_ERROR = MB_CRITICAL;
// 0, so a style that names no default button means the first.
inline constexpr ULONG MB_DEFBUTTON1 = 0x0000;
inline constexpr ULONG MB_DEFBUTTON2 = 0x0100;
inline constexpr ULONG MB_DEFBUTTON3 = 0x0200;
inline constexpr ULONG MB_APPLMODAL = 0x0000;
// A single bit; MB_APPLMODAL is 0 and so cannot be tested with a mask, only by this bit being
// absent.
inline constexpr ULONG MB_SYSTEMMODAL = 0x1000;
inline constexpr ULONG MB_HELP = 0x2000;
inline constexpr ULONG MB_MOVEABLE = 0x4000;

// Message box answers.
inline constexpr ULONG MBID_OK = 1;
inline constexpr ULONG MBID_CANCEL = 2;
inline constexpr ULONG MBID_ABORT = 3;
inline constexpr ULONG MBID_RETRY = 4;
inline constexpr ULONG MBID_IGNORE = 5;
inline constexpr ULONG MBID_YES = 6;
inline constexpr ULONG MBID_NO = 7;
inline constexpr ULONG MBID_HELP = 8;
inline constexpr ULONG MBID_ENTER = 9;
// Outside the range of the real answers, 1 to 9.
inline constexpr ULONG MBID_ERROR = 0xFFFF;

// Alarms.
inline constexpr ULONG WA_WARNING = 0;
inline constexpr ULONG WA_NOTE = 1;
inline constexpr ULONG WA_ERROR = 2;

// System values.
inline constexpr LONG SV_CXSCREEN = 20;
inline constexpr LONG SV_CYSCREEN = 21;
inline constexpr LONG SV_CYMENU = 31;

// Window placement flags.
inline constexpr ULONG SWP_SIZE = 0x0001;
// Placement flags are single bits and combine: SWP_SIZE | SWP_MOVE is 0x0003.
inline constexpr ULONG SWP_MOVE = 0x0002;
inline constexpr ULONG SWP_ZORDER = 0x0004;
inline constexpr ULONG SWP_SHOW = 0x0008;
inline constexpr ULONG SWP_HIDE = 0x0010;
inline constexpr ULONG SWP_NOREDRAW = 0x0020;
inline constexpr ULONG SWP_ACTIVATE = 0x0080;
inline constexpr ULONG SWP_DEACTIVATE = 0x0100;
inline constexpr ULONG SWP_MAXIMIZE = 0x0800;
inline constexpr ULONG SWP_MINIMIZE = 0x0400;
inline constexpr ULONG SWP_RESTORE = 0x1000;

// Menu item styles and attributes.
inline constexpr USHORT MIT_END = 0xFFFF;
// MIT_END put into the signed iPosition of a MENUITEM also becomes -1. Compared directly, that
// field and MIT_END are -1 and 65535 and never match, so cast one of them first.
inline constexpr SHORT MIT_NONE = -1;
// Styles and attributes are single bits kept in two separate MENUITEM fields, afStyle and
// afAttribute.
inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_BITMAP = 0x0002;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_SUBMENU = 0x0010;
inline constexpr USHORT MIS_BUTTONSEPARATOR = 0x0200;
inline constexpr USHORT MIS_STATIC = 0x0100;
inline constexpr USHORT MIA_NODISMISS = 0x0020;
inline constexpr USHORT MIA_FRAMED = 0x1000;
inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;
// The top bit of 16: in a signed SHORT it would turn the value negative, so attributes stay
// USHORT.
inline constexpr USHORT MIA_HILITED = 0x8000;

// Pop-up menu flags.
inline constexpr ULONG PU_HCONSTRAIN = 0x0002;
inline constexpr ULONG PU_VCONSTRAIN = 0x0004;
inline constexpr ULONG PU_MOUSEBUTTON1 = 0x0040;
inline constexpr ULONG PU_MOUSEBUTTON2 = 0x0080;
inline constexpr ULONG PU_KEYBOARD = 0x0200;

// System pointers.
inline constexpr LONG SPTR_ARROW = 1;
// WinQuerySysPointer returns the id itself, so these numbers are also what WinSetPointer passes
// on.
inline constexpr LONG SPTR_WAIT = 3;

// Frame control ids.
inline constexpr USHORT FID_CLIENT = 0x8008;
// Like FID_CLIENT above 0x7FFF, so it needs an unsigned id.
inline constexpr USHORT FID_MENU = 0x8005;

// Presentation parameter ids.
inline constexpr ULONG PP_FOREGROUNDCOLOR = 1;
// The parameter ids are plain numbers, not flags, and must not be combined.
inline constexpr ULONG PP_BACKGROUNDCOLOR = 3;
inline constexpr ULONG PP_HILITEFOREGROUNDCOLOR = 5;
inline constexpr ULONG PP_HILITEBACKGROUNDCOLOR = 7;
inline constexpr ULONG PP_DISABLEDFOREGROUNDCOLOR = 9;
inline constexpr ULONG PP_DISABLEDBACKGROUNDCOLOR = 11;
inline constexpr ULONG PP_BORDERCOLOR = 13;
// Its value is text such as "10.Helv", while a colour is four raw bytes. Both travel as
// std::string, and a colour holds a zero byte, so use the string's length and never treat it as a
// C string.
inline constexpr ULONG PP_FONTNAMESIZE = 15;
inline constexpr ULONG PP_ACTIVECOLOR = 18;
inline constexpr ULONG PP_INACTIVECOLOR = 20;
inline constexpr ULONG PP_ACTIVETEXTFGNDCOLOR = 22;
inline constexpr ULONG PP_ACTIVETEXTBGNDCOLOR = 24;
inline constexpr ULONG PP_INACTIVETEXTFGNDCOLOR = 26;
inline constexpr ULONG PP_INACTIVETEXTBGNDCOLOR = 28;
inline constexpr ULONG PP_SHADOW = 30;
inline constexpr ULONG PP_MENUFOREGROUNDCOLOR = 31;
inline constexpr ULONG PP_MENUBACKGROUNDCOLOR = 33;
inline constexpr ULONG PP_MENUHILITEFGNDCOLOR = 35;
inline constexpr ULONG PP_MENUHILITEBGNDCOLOR = 37;
inline constexpr ULONG PP_MENUDISABLEDFGNDCOLOR = 39;
inline constexpr ULONG PP_MENUDISABLEDBGNDCOLOR = 41;
