// Encodes square icon images as a .ico file: 4-bit colour over the standard palette with a
// 1-bit transparency mask for each image.
#pragma once

#include "ByteWriter.h"
#include "IndexedImage.h"

#include <vector>

// The images are stored in the given order, which numbers them 1, 2, ... in the icon group.
// Transparent pixels should carry index 0, so that the colour shown under the mask is black.
Bytes encodeIco(const std::vector<IndexedImage>& images);
