// What the layer gives where a program would ask the system: the system font, the screen's
// logical resolution, the window colour and the system metrics. These stand in for the system's
// own, and are given here alone.
#pragma once

#include "AfxTypes.h"

// The font a fresh drawing context has selected: the system's Song face at 12 points. Where the
// face is not installed, the room draws with a Simplified Chinese face in its place.
inline constexpr const char* kAfxSystemFontFace = "宋体";
inline constexpr int kAfxSystemFontTenthsOfPoint = 120;

// Pixels of a size in tenths of a point at the screen's logical resolution, 96 dots per inch,
// rounded to the nearest.
constexpr int AfxPointsToPixels(int nTenthsOfPoint) {
    return (nTenthsOfPoint * 96 + 360) / 720;
}

// The window colour (COLOR_WINDOW), with which a window that does not erase its own background
// is erased.
inline constexpr COLORREF kAfxWindowColour = RGB(255, 255, 255);

// Sizes in pixels. The window manager draws a frame's sizing border outside the window, so it
// takes no room in it (SM_CXFRAME, SM_CYFRAME are 0); so does the caption on X11 (SM_CYCAPTION is
// 0), while on Wayland the room draws it inside the window, as high as it measures it
// (SM_CYCAPTION); a sunken edge is 2 pixels on each side (SM_CXEDGE, SM_CYEDGE); a one-line menu
// bar is as high as the room measures it in the application's font (SM_CYMENU). The measured
// ones are 0 before the window system has started.
int GetSystemMetrics(int nIndex);
