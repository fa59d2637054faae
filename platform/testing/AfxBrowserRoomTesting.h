// Hooks for the tests that run over the browser's room on the desktop, beside those of
// AfxTesting.h: what the page was given to show.
#pragma once

#include "AfxConstants.h"

#include <vector>

class CWnd;

// The window's client pixels as the null page last showed them on its canvas, row by row: what
// was drawn reaches it only when it is presented.
std::vector<COLORREF> AfxTestShownClient(CWnd* pWnd, int* pWidth, int* pHeight);
