// The numeric constants of messages, styles, drawing flags and ids that the program names.
#pragma once

#include "AfxTypes.h"

#include <cstdint>

// Messages.
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_COMMAND = 0x0111;

// The key-flags bit of a character message that says the key was already down: an autorepeat.
inline constexpr UINT KF_REPEAT = 0x4000;

// Window styles.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr DWORD DS_SETFONT = 0x00000040;
inline constexpr DWORD DS_MODALFRAME = 0x00000080;
inline constexpr DWORD SS_ICON = 0x00000003;
inline constexpr DWORD SS_NOPREFIX = 0x00000080;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;

// Window class styles and the system colour index of a class brush.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr int COLOR_WINDOW = 5;

// Show states.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// System metrics.
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;

// Drawing. TRANSPARENT and OPAQUE are set aside and put back as AfxTypes.h does with TRUE.
#pragma push_macro("TRANSPARENT")
#pragma push_macro("OPAQUE")
#undef TRANSPARENT
#undef OPAQUE
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
#pragma pop_macro("OPAQUE")
#pragma pop_macro("TRANSPARENT")
inline constexpr int PS_SOLID = 0;
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr DWORD SRCCOPY = 0x00CC0020;

// Menu template flags.
inline constexpr WORD MF_POPUP = 0x0010;
inline constexpr WORD MF_END = 0x0080;

// Standard ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr WORD IDC_STATIC = 0xFFFF;
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;

// Opaque handles. A class brush may be a system colour index plus one, as the class styles have it.
using HCURSOR = std::uintptr_t;
using HBRUSH = std::uintptr_t;
using HICON = std::uintptr_t;
using HINSTANCE = std::uintptr_t;
using LPCTSTR = const char*;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
// The standard arrow cursor, named by its ordinal.
inline constexpr std::uintptr_t IDC_ARROW = 32512;
