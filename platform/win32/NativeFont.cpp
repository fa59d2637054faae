// Choosing an installed Song face, making it aliased, and drawing text with GDI's DrawText.
#include "win32/NativeFont.h"

#include "win32/Utf16.h"

#include <windows.h>

#include <map>
#include <vector>

namespace {

// Turns a requested face name into a GDI font, and measures or draws text with it in short-lived
// memory contexts. The constructor gets its face from faceFor, which tries names through installed
// and remembers the outcome; the enumeration callbacks return 0 to end the search at the first
// match. AfxDrawNativeText lays the text out once for its extent and, when given a DIB, again to
// draw it.
int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Takes the first face of the enumeration but the vertical ones, named with a leading '@', which
// set their text on its side.
int CALLBACK takeFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM into) {
    if (font->lfFaceName[0] == L'@') {
        return 1;
    }
    *reinterpret_cast<std::wstring*>(into) = font->lfFaceName;
    return 0;
}

// Whether a face of that name, or any face with the character set when the name is empty, is
// installed; the face found is written back.
bool installed(std::wstring& face, BYTE charset) {
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    // At most LF_FACESIZE - 1 characters are copied, so the zeroed structure keeps its terminator.
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    if (face.empty()) {
        EnumFontFamiliesExW(dc, &wanted, takeFace, reinterpret_cast<LPARAM>(&face), 0);
        found = !face.empty();
    } else {
        EnumFontFamiliesExW(dc, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
    }
    ReleaseDC(nullptr, dc);
    return found;
}

// The face to draw a named one with, found once for each name: the fonts do not change in a run.
std::wstring faceFor(const std::wstring& named) {
    static std::map<std::wstring, std::wstring> chosen;
    if (auto it = chosen.find(named); it != chosen.end()) {
        return it->second;
    }
    const std::wstring song = AfxWide("宋体");
    std::vector<std::wstring> candidates{named};
    // A request for Song may be met by its other names: "simsun" where only NSimSun is installed
    // fails three times, then takes NSimSun.
    if (named == song || _wcsicmp(named.c_str(), L"SimSun") == 0) {
        candidates.insert(candidates.end(), {song, L"SimSun", L"NSimSun"});
    }
    std::wstring face = named;
    bool found = false;
    for (std::wstring& candidate : candidates) {
        if (installed(candidate, DEFAULT_CHARSET)) {
            face = candidate, found = true;
            break;
        }
    }
    std::wstring anyChinese;
    // The empty name makes installed accept the first face with the Chinese character set and
    // write its name into anyChinese.
    if (!found && installed(anyChinese, GB2312_CHARSET)) {
        face = anyChinese, found = true;
    }
    std::wstring uming = L"AR PL UMing CN";
    if (!found && installed(uming, DEFAULT_CHARSET)) {
        face = uming;
    }
    // The outcome is stored under the requested name even when nothing was found; the name itself
    // then goes to GDI, which substitutes a font.
    return chosen.emplace(named, face).first->second;
}

UINT formatOf(const AfxNativeTextStyle& style) {
    UINT format = DT_NOPREFIX;
    format |= style.across == AfxNativeAlign::Centre ? DT_CENTER
              : style.across == AfxNativeAlign::End  ? DT_RIGHT
                                                     : DT_LEFT;
    if (style.singleLine) {
        // GDI heeds vertical alignment only together with DT_SINGLELINE, so style.down has no
        // effect on text of several lines.
        format |= DT_SINGLELINE;
        format |= style.down == AfxNativeAlign::Centre ? DT_VCENTER
                  : style.down == AfxNativeAlign::End  ? DT_BOTTOM
                                                       : DT_TOP;
    }
    if (!style.clipped) {
        format |= DT_NOCLIP;
    }
    return format;
}

} // namespace

AfxNativeFont::AfxNativeFont(std::string_view face, int pixelSize) {
    const std::wstring name = faceFor(AfxWide(face));
    // A negative height asks for the character height; a positive one would be the cell height,
    // including internal leading, and give smaller glyphs.
    m_font = CreateFontW(-pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, name.c_str());
}

AfxNativeFont::~AfxNativeFont() {
    if (m_font) {
        DeleteObject(static_cast<HFONT>(m_font));
    }
}

int AfxNativeFont::textWidth(std::string_view text) const {
    const std::wstring wide = AfxWide(text);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(m_font));
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    // The font must be out of the context before the destructor may delete it, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

int AfxNativeFont::lineHeight() const {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(m_font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    return metrics.tmHeight;
}

AfxNativeTextExtent AfxDrawNativeText(AfxDib* dib, const AfxNativeFont& font, std::string_view text,
                                      AfxDibBox box, const AfxDibBox* clip,
                                      const AfxNativeTextStyle& style) {
    std::wstring wide = AfxWide(text);
    if (style.singleLine) {
        for (wchar_t& c : wide) {
            // Each break becomes a space to keep the words around it apart; a CR LF pair gives
            // two.
            if (c == L'\r' || c == L'\n') {
                c = L' ';
            }
        }
    }
    const int length = static_cast<int>(wide.size());
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, static_cast<HFONT>(font.handle()));
    HGDIOBJ oldBitmap = dib ? SelectObject(dc, static_cast<HBITMAP>(dib->handle())) : nullptr;
    const UINT format = formatOf(style);
    RECT needed{box.left, box.top, box.right, box.bottom};
    // DT_CALCRECT draws nothing and overwrites its rectangle, so it gets a copy; the drawing below
    // still aligns within the whole box.
    DrawTextW(dc, wide.c_str(), length, &needed, format | DT_CALCRECT);
    RECT rect{box.left, box.top, box.right, box.bottom};
    int height = needed.bottom - needed.top;
    if (dib) {
        if (clip) {
            IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
        }
        SetTextColor(dc, style.colour);
        if (style.background) {
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, *style.background);
        } else {
            SetBkMode(dc, TRANSPARENT);
        }
        // For centred or bottom text DrawText returns the distance from the box's top to the
        // text's bottom: a 16-pixel line centred in a 40-pixel box gives 12 + 16 = 28, whereas
        // measuring without a DIB gives 16.
        height = DrawTextW(dc, wide.c_str(), length, &rect, format);
        // A bitmap can be selected into only one context at a time, so it is released here for the
        // next drawing.
        SelectObject(dc, oldBitmap);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    // Finishes batched drawing, so that the caller can read the DIB's rows directly.
    GdiFlush();
    return {height, AfxDibBox{needed.left, needed.top, needed.right, needed.bottom}};
}
