// State of the system services that tests may look at or replace.
#pragma once

#include "AfxConstants.h"

#include <functional>

// Called by Sleep with its argument; when it returns false the wait is skipped.
std::function<bool(DWORD)>& AfxSleepHook();
// True when the window class registered under this name has a cursor.
bool AfxWndClassHasCursor(LPCTSTR lpszClass);
// The height of a one-line menu bar in the application's font, measured once.
int AfxMenuBarHeight();
