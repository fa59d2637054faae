// The ids under which the program's resources are found, and the language they are written in.
#pragma once

#include "AfxTypes.h"

// Menu, icon group and title string of the main frame.
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDD_ABOUTBOX = 100;
// The picture painted on the title screen.
inline constexpr UINT IDB_TITLE = 130;
inline constexpr UINT VS_VERSION_INFO = 1;

// Chinese (PRC): every text of the resources is Simplified Chinese.
inline constexpr WORD kResourceLanguage = 0x0804;
