// What the null page, which stands in for the browser's page on the desktop, has shown.
#pragma once

#include "AfxTypes.h"

#include <vector>

// The pixels last presented on a window's canvas, row by row, at the size the canvas was placed
// at; none for a window without a canvas.
std::vector<COLORREF> AfxNullPageShown(int windowId, int* pWidth, int* pHeight);
