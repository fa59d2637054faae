// The text settings that one painter puts on the paint context, and the texts it writes there.
#pragma once

#include "Framework.h"

#include <vector>

class TextWriter {
public:
    // Sets a transparent background and the colour, and selects a new font of the given size in
    // tenths of a point. Every text written is also kept in written, in order.
    TextWriter(CDC* pDC, COLORREF colour, int nPointSize, std::vector<CString>& written);
    // Selects the previous font back and deletes the font.
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Writes one line across a text band, from the band's top.
    void WriteInBand(int nBand, const CString& text);
    // Writes one line centred both ways in the rectangle.
    void WriteCentred(const RECT& rect, const CString& text);

private:
    void Write(RECT rect, const CString& text, UINT nFormat);

    CDC* m_pDC;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
    std::vector<CString>& m_written;
};
