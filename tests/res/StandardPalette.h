// Checks a stored colour table against the standard Windows 16-colour palette.
#pragma once

#include "ByteReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

// Entries are stored blue, green, red, reserved.
inline void expectStandardPalette(std::span<const std::uint8_t> bytes, std::size_t at) {
    const std::uint32_t expected[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(get32(bytes, at + 4 * i), expected[i]) << "palette entry " << i;
    }
}
