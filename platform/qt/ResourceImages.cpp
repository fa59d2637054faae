// Decoding of the .bmp and .ico bytes that the application's resources hold.
#include "qt/ResourceImages.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace {

// Wraps the resource's bytes without copying them, so the resource must outlive the array; both
// decoders below read through it.
QByteArray bytesOf(const AfxBinaryResource& r) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(r.bytes.data()),
                                   static_cast<qsizetype>(r.bytes.size()));
}

} // namespace

QImage AfxDecodeBitmap(const AfxBinaryResource* bitmap) {
    QImage image;
    if (!bitmap || !image.loadFromData(bytesOf(*bitmap), "BMP")) {
        return QImage();
    }
    // A BMP may decode to indexed pixels; converting gives callers one layout whatever the file
    // held.
    return image.convertToFormat(QImage::Format_RGB32);
}

QIcon AfxDecodeIconGroup(const AfxBinaryResource* iconGroup) {
    QIcon icon;
    if (!iconGroup) {
        return icon;
    }
    QByteArray bytes = bytesOf(*iconGroup);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) {
            // An image that cannot be reached ends the loop, while one that fails to decode is
            // only skipped; images already added stay.
            break;
        }
        const QImage image = reader.read();
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}
