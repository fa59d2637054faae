// Drawing objects in the page: fonts by their pixel size, decoded bitmaps and bitmaps of one
// colour.
#include "web/GdiImpl.h"

#include "web/BitmapFile.h"

std::shared_ptr<const AfxRoomFont> AfxCreateRoomFont(const char*, int pixelSize) {
    return std::make_shared<const AfxRoomFont>(AfxRoomFont{pixelSize});
}

std::shared_ptr<const AfxRoomBitmap> AfxLoadRoomBitmap(const AfxBinaryResource* bitmap) {
    AfxSurface decoded = AfxDecodeBitmapFile(bitmap);
    if (decoded.empty()) {
        return nullptr;
    }
    return std::make_shared<const AfxRoomBitmap>(AfxRoomBitmap{std::move(decoded)});
}

std::shared_ptr<const AfxRoomBitmap> AfxCreateRoomBitmap(int width, int height, COLORREF colour) {
    return std::make_shared<const AfxRoomBitmap>(AfxRoomBitmap{AfxSurface(width, height, colour)});
}
