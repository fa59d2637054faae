// Drawing objects in the page: what a font and a bitmap handle hold.
#pragma once

#include "room/DrawingObject.h"
#include "web/Surface.h"

// The page draws every face with its own list of Song faces that cover Simplified Chinese, so a
// font is its pixel size.
struct AfxRoomFont {
    int pixelSize = 16;
};

struct AfxRoomBitmap {
    AfxSurface image;
};

// The pixel size of a room font; the default font's for none.
inline int AfxFontPixelSize(const AfxRoomFont* font) {
    return font ? font->pixelSize : 16;
}
