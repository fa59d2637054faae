// Reads back the images of a 4-bit .ico file such as make-icon writes.
#pragma once

#include "IndexedImage.h"

#include <cstdint>
#include <span>
#include <vector>

std::vector<IndexedImage> decodeIco(std::span<const std::uint8_t> bytes);
