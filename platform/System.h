// System services: sleeping, metrics, cursors and window classes.
#pragma once

#include "AfxConstants.h"

// Shows everything drawn so far, then suspends the thread for at least dwMilliseconds and at
// least one frame of the screen's refresh, so that every pause of an animation is seen.
void Sleep(DWORD dwMilliseconds);

// This layer's own border, caption and menu-bar sizes in pixels.
int GetSystemMetrics(int nIndex);

HCURSOR LoadCursor(HINSTANCE hInstance, std::uintptr_t lpCursorName);

// The name of a window class with these attributes, registered on first use.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0,
                            HICON hIcon = 0);

// Looks up a string resource of the application; "" when there is none.
LPCTSTR AfxLoadString(UINT nID);
