// Encodes an indexed picture as a whole 4-bit .bmp file over the standard palette.
#pragma once

#include "ByteWriter.h"
#include "IndexedImage.h"

Bytes encodeBmp4(const IndexedImage& image);
