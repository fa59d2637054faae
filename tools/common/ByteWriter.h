// Appends little-endian integers and raw bytes to a growing byte buffer, as file headers need.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void put8(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void put16(Bytes& out, unsigned value) {
    put8(out, value & 0xFF);
    put8(out, (value >> 8) & 0xFF);
}

inline void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}
