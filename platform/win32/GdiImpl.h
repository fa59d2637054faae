// Drawing objects on Windows: what a font and a bitmap handle hold.
#pragma once

#include "room/DeviceGrid.h"
#include "room/DrawingObject.h"
#include "win32/Dib.h"
#include "win32/NativeFont.h"

#include <memory>
#include <string>

// A font at its size in view pixels, which measures text for the layout, and the same face at
// the device's size of the grid last drawn on, which sets the glyphs there.
struct AfxRoomFont {
public:
    AfxRoomFont(const char* face, int pixelSize)
        : font(face, pixelSize), m_face(face), m_pixelSize(pixelSize) {}
    // The font for text drawn on the grid's pixels.
    const AfxNativeFont& onGrid(const AfxDeviceGrid& grid) const;

    const AfxNativeFont font;

private:
    std::string m_face;
    int m_pixelSize;
    // Made when first drawn with on a scaled grid; a handle the face shares stays one font, so
    // its device size is kept with it.
    mutable std::unique_ptr<AfxNativeFont> m_deviceFont;
    mutable int m_devicePixelSize = 0;
};

struct AfxRoomBitmap {
    AfxDib image;
};

// The font a text is drawn in when the context selected none.
const AfxRoomFont& AfxDefaultRoomFont();
