// The room's own drawing objects: a font as the room draws text with it, and a bitmap's pixels.
//
// Each room defines AfxRoomFont and AfxRoomBitmap and makes them with the functions below; the
// face holds them only through these handles, which a context's copy of a selected object
// shares. Pens and brushes need nothing of the room: the face hands their colour and width to
// each drawing call.
#pragma once

#include "AfxTypes.h"
#include "Resources.h"

#include <memory>

struct AfxRoomFont;
struct AfxRoomBitmap;

// A font of the face at a height in pixels. A face without Simplified Chinese glyphs falls back
// to one that has them.
std::shared_ptr<const AfxRoomFont> AfxCreateRoomFont(const char* face, int pixelSize);
// The bitmap's pixels; nullptr when there is none or it does not decode.
std::shared_ptr<const AfxRoomBitmap> AfxLoadRoomBitmap(const AfxBinaryResource* bitmap);
// A bitmap of width × height pixels, all of one colour.
std::shared_ptr<const AfxRoomBitmap> AfxCreateRoomBitmap(int width, int height, COLORREF colour);
