// Drawing objects in Qt: fonts with the Simplified Chinese fallback, decoded bitmaps and bitmaps
// of one colour.
#include "qt/GdiImpl.h"

#include "qt/Fonts.h"
#include "qt/Memory.h"
#include "qt/ResourceImages.h"

#include <map>

std::shared_ptr<const AfxRoomFont> AfxCreateRoomFont(const char* face, int pixelSize) {
    return std::make_shared<const AfxRoomFont>(
        AfxRoomFont{AfxMakeFont(QString::fromUtf8(face ? face : ""), pixelSize)});
}

std::shared_ptr<const AfxRoomBitmap> AfxLoadRoomBitmap(const AfxBinaryResource* bitmap) {
    // A bitmap resource is part of the program and never changes, so it is decoded once, when it
    // is first loaded, and every later load (a painter loads its picture on each paint) shares
    // that picture, which nothing draws on.
    static std::map<const AfxBinaryResource*, std::shared_ptr<const AfxRoomBitmap>> decoded;
    if (const auto known = decoded.find(bitmap); known != decoded.end()) {
        return known->second;
    }
    if (!bitmap) {
        return nullptr;
    }
    // The bytes are the program's own and always decode; a picture that does not has found no
    // memory for its pixels.
    QImage image = AfxDecodeBitmap(bitmap);
    AfxRequireImage(image);
    auto loaded = std::make_shared<const AfxRoomBitmap>(AfxRoomBitmap{std::move(image)});
    decoded.emplace(bitmap, loaded);
    return loaded;
}

std::shared_ptr<const AfxRoomBitmap> AfxCreateRoomBitmap(int width, int height, COLORREF colour) {
    QImage image(width, height, QImage::Format_RGB32);
    AfxRequireImage(image);
    image.fill(AfxColor(colour));
    return std::make_shared<const AfxRoomBitmap>(AfxRoomBitmap{std::move(image)});
}
