// Decodes the pictures of the application's resources: .bmp bitmaps and .ico icon groups.
#pragma once

#include "Resources.h"

#include <QIcon>
#include <QImage>

// The bitmap decoded into 32-bit pixels; null when there is none or it does not decode.
QImage AfxDecodeBitmap(const AfxBinaryResource* bitmap);
// Every image of the icon group, so each use can take the size it needs; null when there is none.
QIcon AfxDecodeIconGroup(const AfxBinaryResource* iconGroup);
