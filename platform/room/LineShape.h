// The pixels of a line with flat ends as the desktop's rasterizer draws it, for a room that sets
// them on its own surface.
#pragma once

#include "AfxTypes.h"

// Whether the pixel belongs to the line from one point up to, not including, the other, width
// pixels wide. The pixel is sampled at its top-left corner, against the band around the segment
// moved back by one pixel along itself, open at its start and closed at its end, open on its left
// side and closed on its right.
bool AfxStrokeCovers(int x, int y, POINT from, POINT to, int width);
// A rectangle that holds every pixel of that line.
RECT AfxStrokeBounds(POINT from, POINT to, int width);
