// GDI fonts by face name and pixel size, with a Simplified Chinese face standing in for a missing
// one, and text drawn with them into a DIB.
#pragma once

#include "win32/Dib.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AfxNativeFont {
public:
    // The first installed face of: the one named, its other name (宋体 and SimSun), NSimSun, any
    // face with the GB2312 character set, and AR PL UMing CN; drawn without antialiasing.
    AfxNativeFont(std::string_view face, int pixelSize);
    ~AfxNativeFont();
    AfxNativeFont(const AfxNativeFont&) = delete;
    AfxNativeFont& operator=(const AfxNativeFont&) = delete;

    // The font's handle (an HFONT), for GDI.
    void* handle() const { return m_font; }
    // The width of a line of the text, and the height of a line.
    int textWidth(std::string_view text) const;
    int lineHeight() const;

private:
    void* m_font = nullptr;
};

// How a text stands in its box and what is drawn with it.
enum class AfxNativeAlign { Start, Centre, End };
struct AfxNativeTextStyle {
    std::uint32_t colour = 0;                // 0x00BBGGRR
    std::optional<std::uint32_t> background; // fills the box the text needs first
    AfxNativeAlign across = AfxNativeAlign::Start;
    AfxNativeAlign down = AfxNativeAlign::Start;
    bool singleLine = false;
    bool clipped = true; // nothing is drawn outside the box
};

// What drawing a text took: the height of its lines, and the box it needs.
struct AfxNativeTextExtent {
    int height = 0;
    AfxDibBox needed;
};

// Draws the UTF-8 text in the box on the DIB, only inside clip when it is given; with no DIB it
// only measures.
AfxNativeTextExtent AfxDrawNativeText(AfxDib* dib, const AfxNativeFont& font, std::string_view text,
                                      AfxDibBox box, const AfxDibBox* clip,
                                      const AfxNativeTextStyle& style);
