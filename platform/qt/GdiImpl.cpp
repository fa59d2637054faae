// Drawing objects in Qt: fonts with the Simplified Chinese fallback, and decoded bitmaps.
#include "qt/GdiImpl.h"

#include "qt/Fonts.h"
#include "qt/ResourceImages.h"

void AfxGdiImpl::makeFont(const char* face, int tenthsOfPoint) {
    kind = Kind::Font;
    font = AfxMakeFont(QString::fromUtf8(face ? face : ""), AfxPointsToPixels(tenthsOfPoint));
}

bool AfxGdiImpl::loadBitmap(const AfxBinaryResource* bitmap) {
    QImage decoded = AfxDecodeBitmap(bitmap);
    if (decoded.isNull()) {
        return false;
    }
    kind = Kind::Bitmap;
    image = decoded;
    return true;
}
