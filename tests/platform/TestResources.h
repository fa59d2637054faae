// A small resource table shaped like the program's: menu and strings 128, dialog 100,
// bitmap 130 and icon group 128, installed on the test application.
#pragma once

#include "Framework.h"

#include <vector>

inline constexpr UINT kFrameId = 128;
inline constexpr UINT kDialogId = 100;
inline constexpr UINT kBitmapId = 130;
inline constexpr int kBitmapWidth = 4;
inline constexpr int kBitmapHeight = 3;
inline constexpr const char* kFrameTitle = "Test Frame - Zenkaro";

// The colour of the test bitmap's pixel (x, y): every pixel differs from its neighbours.
COLORREF TestBitmapColour(int x, int y);

const AfxResourceTable& TestResourceTable();
