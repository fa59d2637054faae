// The description of one drawing object, copied into a context when it is selected.
//
// Pens and brushes are plain values. A font and a bitmap are the room's own: the room defines
// AfxRoomFont and AfxRoomBitmap and makes them with the two functions below; the face holds them
// only through these handles, which a context's copy shares.
#pragma once

#include "AfxConstants.h"
#include "Resources.h"

#include <memory>

// A font as the room draws text with it, and a decoded bitmap; each room defines them.
struct AfxRoomFont;
struct AfxRoomBitmap;

struct AfxGdiImpl {
    enum class Kind { None, Font, Pen, Brush, Bitmap };
    Kind kind = Kind::None;
    std::shared_ptr<const AfxRoomFont> font;
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF color = 0;
    std::shared_ptr<const AfxRoomBitmap> bitmap;
};

// A font of the face at a size in tenths of a point, at the logical 96 dots per inch. A face
// without Simplified Chinese glyphs falls back to one that has them.
std::shared_ptr<const AfxRoomFont> AfxCreateRoomFont(const char* face, int tenthsOfPoint);
// The bitmap's pixels; nullptr when there is none or it does not decode.
std::shared_ptr<const AfxRoomBitmap> AfxLoadRoomBitmap(const AfxBinaryResource* bitmap);
