// Drawing objects in Qt: fonts with the Simplified Chinese fallback, and decoded bitmaps.
#include "qt/GdiImpl.h"

#include "qt/Fonts.h"
#include "qt/ResourceImages.h"

std::shared_ptr<const AfxRoomFont> AfxCreateRoomFont(const char* face, int tenthsOfPoint) {
    return std::make_shared<const AfxRoomFont>(AfxRoomFont{
        AfxMakeFont(QString::fromUtf8(face ? face : ""), AfxPointsToPixels(tenthsOfPoint))});
}

std::shared_ptr<const AfxRoomBitmap> AfxLoadRoomBitmap(const AfxBinaryResource* bitmap) {
    QImage decoded = AfxDecodeBitmap(bitmap);
    if (decoded.isNull()) {
        return nullptr;
    }
    return std::make_shared<const AfxRoomBitmap>(AfxRoomBitmap{decoded});
}
