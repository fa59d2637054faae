// The description of one drawing object in the page, copied into a context when it is selected.
#pragma once

#include "AfxConstants.h"
#include "Resources.h"
#include "web/Surface.h"

struct AfxGdiImpl {
    enum class Kind { None, Font, Pen, Brush, Bitmap };
    Kind kind = Kind::None;
    int fontPixelSize = 16;
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF color = 0;
    AfxSurface image;

    // A font at a size in tenths of a point, at the logical 96 dots per inch. The page draws
    // every face with its own list of Song faces that cover Simplified Chinese.
    void makeFont(const char* face, int tenthsOfPoint);
    // The bitmap's pixels; false, and nothing made, when there is none or it does not decode.
    bool loadBitmap(const AfxBinaryResource* bitmap);
};
