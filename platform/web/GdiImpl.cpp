// Drawing objects in the page: fonts by their pixel size, and decoded bitmaps.
#include "web/GdiImpl.h"

#include "web/BitmapFile.h"

void AfxGdiImpl::makeFont(const char*, int tenthsOfPoint) {
    kind = Kind::Font;
    fontPixelSize = (tenthsOfPoint * 96 + 360) / 720;
}

bool AfxGdiImpl::loadBitmap(const AfxBinaryResource* bitmap) {
    AfxSurface decoded = AfxDecodeBitmapFile(bitmap);
    if (decoded.empty()) {
        return false;
    }
    kind = Kind::Bitmap;
    image = std::move(decoded);
    return true;
}
