// Reads little-endian integers out of a byte buffer at a given offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline unsigned get16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8);
}

inline std::uint32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return get16(bytes, at) | (static_cast<std::uint32_t>(get16(bytes, at + 2)) << 16);
}
