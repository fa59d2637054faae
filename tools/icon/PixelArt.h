// Reads icon pixel art from text: a legend of one character per colour, then images drawn with
// one character a pixel.
#pragma once

#include "IndexedImage.h"

#include <istream>
#include <vector>

// The text holds, apart from blank lines and lines starting with '#':
//   colour C N name   the character C paints palette index N;
//   colour C transparent   the character C leaves the pixel transparent (stored as index 0);
//   image N           an N × N image follows, N lines of N characters.
std::vector<IndexedImage> readPixelArt(std::istream& in);
