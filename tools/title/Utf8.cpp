// A UTF-8 decoder for the picture's own, well-formed texts.
#include "Utf8.h"

#include <stdexcept>

// Takes each sequence's length from its lead byte, then folds in the continuation bytes.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps text[i + k] below within the view.
        if (i + length > text.size()) {
            throw std::runtime_error("truncated UTF-8 text");
        }
        // Masks off the length bits: E8 BF 99 gives 0xE8 & 0x0F = 8, then 0x23F, then U+8FD9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(codePoint);
        i += length;
    }
    return out;
}
