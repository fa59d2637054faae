// Encodes an indexed image, enlarged by a whole factor, as an RGBA .png file.
#pragma once

#include "ByteWriter.h"
#include "IndexedImage.h"

// Each source pixel becomes a factor × factor square, so the enlargement stays crisp.
Bytes encodePng(const IndexedImage& image, int factor);
