// Decodes the .bmp files of the application's resources into pixels.
#pragma once

#include "Resources.h"
#include "web/Surface.h"

// The bitmap's pixels: uncompressed files of 1, 4, 8, 24 or 32 bits a pixel, bottom-up or
// top-down. Empty when there is none or it does not decode.
AfxSurface AfxDecodeBitmapFile(const AfxBinaryResource* bitmap);
