// Sets a text block into a picture: picks the type size whose ink spans the block's rows, then
// spaces each line's characters so that its ink meets the line's left and right columns.
#pragma once

#include "FontFace.h"
#include "IndexedImage.h"
#include "TextBlock.h"

// Draws the block and returns the bounds of the ink it drew.
PixelBox setTextBlock(FontFace& face, const TextBlock& block, IndexedImage& picture);
