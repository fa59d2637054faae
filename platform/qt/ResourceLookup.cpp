// Resource look-up in the table the application set, and decoding of .bmp and .ico bytes.
#include "qt/ResourceLookup.h"

#include "WinApp.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace {

// Null when there is no application object or it has no table; look-ups then find nothing instead
// of failing.
const AfxResourceTable* table() {
    const CWinApp* app = AfxGetApp();
    return app ? app->GetResourceTable() : nullptr;
}

// Searches from the front, so the first entry wins when an id repeats. The pointer leads into the
// table's own storage and is good only as long as that is.
template <typename Resource>
const Resource* findById(std::span<const Resource> resources, UINT id) {
    for (const Resource& r : resources) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

QByteArray bytesOf(const AfxBinaryResource& r) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(r.bytes.data()),
                                   static_cast<qsizetype>(r.bytes.size()));
}

} // namespace

const AfxMenuResource* AfxFindMenu(UINT id) {
    return table() ? findById(table()->menus, id) : nullptr;
}

const AfxDialogResource* AfxFindDialog(UINT id) {
    return table() ? findById(table()->dialogs, id) : nullptr;
}

const AfxStringResource* AfxFindString(UINT id) {
    return table() ? findById(table()->strings, id) : nullptr;
}

QImage AfxLoadBitmapImage(UINT id) {
    const AfxBinaryResource* r = table() ? findById(table()->bitmaps, id) : nullptr;
    QImage image;
    // An unknown id and bytes that do not decode as BMP both end in a null image.
    if (!r || !image.loadFromData(bytesOf(*r), "BMP")) {
        return QImage();
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QIcon AfxLoadIconGroup(UINT id) {
    const AfxBinaryResource* r = table() ? findById(table()->icons, id) : nullptr;
    QIcon icon;
    if (!r) {
        return icon;
    }
    QByteArray bytes = bytesOf(*r);
    // The buffer reads from the array and the reader from the buffer, so they are declared in this
    // order and destroyed in reverse.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ICO");
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) {
            break;
        }
        const QImage image = reader.read();
        if (!image.isNull()) {
            // QPixmap needs the GUI application object, so icons can be loaded only once that
            // exists.
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}
