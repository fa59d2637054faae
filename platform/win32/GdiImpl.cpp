// Drawing objects on Windows: GDI fonts, bitmaps decoded by GDI, and bitmaps of one colour.
#include "win32/GdiImpl.h"

namespace {

// The size of the system's default GUI font, in pixels.
constexpr int kDefaultFontPixels = 16;

} // namespace

std::shared_ptr<const AfxRoomFont> AfxCreateRoomFont(const char* face, int pixelSize) {
    return std::make_shared<const AfxRoomFont>(face ? face : "", pixelSize);
}

std::shared_ptr<const AfxRoomBitmap> AfxLoadRoomBitmap(const AfxBinaryResource* bitmap) {
    if (!bitmap) {
        return nullptr;
    }
    AfxDib decoded = AfxDib::fromBitmapFile(bitmap->bytes);
    if (decoded.empty()) {
        return nullptr;
    }
    return std::make_shared<const AfxRoomBitmap>(AfxRoomBitmap{std::move(decoded)});
}

std::shared_ptr<const AfxRoomBitmap> AfxCreateRoomBitmap(int width, int height, COLORREF colour) {
    return std::make_shared<const AfxRoomBitmap>(AfxRoomBitmap{AfxDib(width, height, colour)});
}

const AfxNativeFont& AfxRoomFont::onGrid(const AfxDeviceGrid& grid) const {
    const int pixels = grid.length(m_pixelSize);
    if (pixels == m_pixelSize) {
        return font;
    }
    if (!m_deviceFont || m_devicePixelSize != pixels) {
        m_deviceFont = std::make_unique<AfxNativeFont>(m_face, pixels);
        m_devicePixelSize = pixels;
    }
    return *m_deviceFont;
}

const AfxRoomFont& AfxDefaultRoomFont() {
    static const AfxRoomFont font("宋体", kDefaultFontPixels);
    return font;
}
