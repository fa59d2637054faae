// The plain integer, flag and geometry types that the program's classes are written in.
#pragma once

#include <cstdint>

using UINT = unsigned int;
using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using COLORREF = std::uint32_t;

// Other headers define some of the layer's names as macros: glib's TRUE and FALSE, for one, and
// RGB, TRANSPARENT and OPAQUE in others. Each name is defined here with such a macro set aside and
// put back after it, so that those headers and the layer's can be included in either order; where
// the macro is in force it stands for the same value.
#pragma push_macro("TRUE")
#pragma push_macro("FALSE")
#pragma push_macro("RGB")
#undef TRUE
#undef FALSE
#undef RGB

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Colours are laid out 0x00BBGGRR, red in the lowest byte.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

#pragma pop_macro("RGB")
#pragma pop_macro("FALSE")
#pragma pop_macro("TRUE")
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Rectangles are half-open: right and bottom are the first column and row outside.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};
