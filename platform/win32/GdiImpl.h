// Drawing objects on Windows: what a font and a bitmap handle hold.
#pragma once

#include "room/DrawingObject.h"
#include "win32/Dib.h"
#include "win32/NativeFont.h"

struct AfxRoomFont {
    AfxRoomFont(const char* face, int pixelSize) : font(face, pixelSize) {}
    AfxNativeFont font;
};

struct AfxRoomBitmap {
    AfxDib image;
};

// The font a text is drawn in when the context selected none.
const AfxNativeFont& AfxDefaultNativeFont();
